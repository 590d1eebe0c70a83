#include <YRT/Geometry/TrimData.h>

#include <YRT/IO/Fields.h>

namespace YRT {
namespace {

constexpr std::string_view kBoundaryWords[] = {"InnerBoundary_ClockWise", "OuterBoundary_AntiClockWise",
                                               "BoundarySegment_CurveOnFace",
                                               "ClosedBoundarySegment_ClosedCurveOnFace"};

constexpr std::size_t kLeastBlockTokens = 4;  // as in "TRIM_CURVE { none }"
constexpr std::size_t kLeastRegionBytes = 4;
constexpr std::size_t kLeastBoundaryBytes = 8;
constexpr std::size_t kLeastTrimCurveBytes = 28;

/// A count after `countKeyword`, and that many blocks of the form "keyword { body }".
template <class Record>
bool ReadBlocks(TextReader& in, Keyword countKeyword, Keyword keyword, qvtl::vector<Record>& records,
                bool (*readBody)(TextReader&, Record&)) {
    std::uint32_t count = 0;
    if (!in.Expect(countKeyword) || !in.ReadCount(count, kLeastBlockTokens)) return false;
    SizeForReading(records, count);
    return std::all_of(records.begin(), records.end(), [&](Record& record) {
        return in.Expect(keyword) && in.Expect("{") && readBody(in, record) && in.Expect("}");
    });
}

/// All of a curve up to the count of its control vertices.
bool ReadCurveHead(TextReader& in, Keyword space, auto& curve) {
    return in.Expect(space) && in.ReadField("degree", curve.degree) && in.Expect("knots") &&
           in.ReadList(curve.knots) && in.Expect("cvs");
}

bool ReadTrimCurve(TextReader& in, XTrimCurve& curve) {
    // The exporter writes this for an edge that has no curve in parameter space.
    if (in.Accept("none")) return true;

    qvtl::vector<XVec2> cvs;
    if (!ReadCurveHead(in, "2d_parametric_curve", curve.parametric) || !in.ReadList(cvs)) return false;
    for (const XVec2& cv : cvs) {
        Append(curve.parametric.cvsU, cv.x);
        Append(curve.parametric.cvsV, cv.y);
    }
    return ReadCurveHead(in, "3d_local_curve", curve.local) && in.ReadList(curve.local.cvs);
}

// The exporter leaves the type out when it has no word for it.
bool ReadBoundary(TextReader& in, XTrimBoundary& boundary) {
    if (in.Accept("type") && !Words<kBoundaryWords>::Read(in, boundary.type)) return false;
    return ReadBlocks(in, "num_curves", "trim_curve", boundary.curves, ReadTrimCurve);
}

bool ReadRegion(TextReader& in, XTrimRegion& region) {
    return ReadBlocks(in, "num_boundaries", "boundary", region.boundaries, ReadBoundary);
}

void WriteCurveHead(TextWriter& out, const char* space, const auto& curve, std::size_t numCvs) {
    out << "\t\t\t\t" << space << "\n\t\t\t\tdegree " << curve.degree;
    out << "\n\t\t\t\tknots " << curve.knots.size() << "\n\t\t\t\t";
    for (const float knot : curve.knots) out << knot << ' ';
    out << "\n\t\t\t\tcvs " << numCvs << '\n';
}

void WriteTrimCurve(TextWriter& out, const XTrimCurve& curve) {
    const auto& [parametric, local] = curve;
    out << "\t\t\tTRIM_CURVE {\n";
    WriteCurveHead(out, "2d_parametric_curve", parametric, parametric.cvsU.size());
    for (std::size_t i = 0; i < parametric.cvsU.size(); ++i)
        out << "\t\t\t\t\t" << XVec2{parametric.cvsU[i], ElementOr(parametric.cvsV, i)} << '\n';
    WriteCurveHead(out, "3d_local_curve", local, local.cvs.size());
    for (const XVec3& cv : local.cvs) out << "\t\t\t\t\t" << cv << '\n';
    out << "\t\t\t}\n";
}

void WriteBoundary(TextWriter& out, const XTrimBoundary& boundary) {
    out << "\t\tBOUNDARY {\n\t\t\ttype " << WordFor(kBoundaryWords, boundary.type);
    out << "\n\t\t\tnum_curves " << boundary.curves.size() << '\n';
    for (const XTrimCurve& curve : boundary.curves) WriteTrimCurve(out, curve);
    out << "\t\t}\n";
}

bool DoBoundary(XFileIO& io, XTrimBoundary& boundary) {
    const auto doCurve = [&](XTrimCurve& curve) {
        auto& [parametric, local] = curve;
        return io.DoEach(parametric.cvsU, parametric.cvsV, parametric.knots, parametric.degree, local.cvs,
                         local.knots, local.degree);
    };
    return io.DoList(boundary.curves, kLeastTrimCurveBytes, doCurve) && io.DoEach(boundary.type);
}

}  // namespace

bool XTrimData::Read(TextReader& in) { return ReadBlocks(in, "num_regions", "region", regions, ReadRegion); }

bool XTrimData::Write(TextWriter& out) const {
    out << "\tnum_regions " << regions.size() << '\n';
    for (const XTrimRegion& region : regions) {
        out << "\tREGION {\n\t\tnum_boundaries " << region.boundaries.size() << '\n';
        for (const XTrimBoundary& boundary : region.boundaries) WriteBoundary(out, boundary);
        out << "\t}\n";
    }
    return out.Good();
}

bool XTrimData::DoData(XFileIO& io) {
    return io.DoList(regions, kLeastRegionBytes, [&](XTrimRegion& region) {
        return io.DoList(region.boundaries, kLeastBoundaryBytes,
                         [&](XTrimBoundary& boundary) { return DoBoundary(io, boundary); });
    });
}

std::uint32_t XTrimData::GetDataSize() const { return MeasureRecord(*this); }

}  // namespace YRT
