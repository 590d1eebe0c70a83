#include <YRT/Animation/AnimCurve.h>

#include <YRT/Core/Base.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>

namespace YRT {

bool XAnimCurve::ReadChunk(TextReader& in) {
    constexpr std::uint64_t kTokensPerKey = 8;
    std::uint32_t count = 0;
    if (!in.ReadField("ANIM_CURVE", name_) || !in.Expect("{") || !in.ReadField("attr_name", attrName_) ||
        !in.Expect("num_keys") || !in.ReadCount(count, kTokensPerKey))
        return false;
    SanitiseName(name_);
    keys_.assign(count, XAnimCurveKey{});
    for (XAnimCurveKey& key : keys_) {
        if (!in.ReadField("time", key.time) || !in.ReadField("value", key.value) ||
            !in.ReadField("in", key.in) || !in.ReadField("out", key.out))
            return false;
    }
    return in.Expect("}") && in.Good();
}

bool XAnimCurve::WriteChunk(TextWriter& out) const {
    out << "\t\tANIM_CURVE " << Word{name_} << "\n\t\t{\n\t\t\tattr_name " << Word{attrName_}
        << "\n\t\t\tnum_keys " << keys_.size() << '\n';
    for (const XAnimCurveKey& key : keys_)
        out << "\t\t\t\ttime " << key.time << " value " << key.value << " in " << key.in << " out " << key.out
            << '\n';
    out << "\t\t}\n";
    return out.Good();
}

bool XAnimCurve::DoData(XFileIO& io) { return io.DoEach(name_, attrName_, keys_); }

bool XAnimCurveList::ReadChunk(TextReader& in) {
    std::uint32_t count = 0;
    if (!in.Read(name_) || !in.Expect("{") || !in.ReadField("node", node_) || !in.Expect("num_curves") ||
        !in.ReadCount(count))
        return false;
    curves_.clear();
    for (; count != 0; --count) {
        if (!curves_.emplace_back().ReadChunk(in)) return false;
    }
    return in.Expect("}") && in.Good();
}

bool XAnimCurveList::WriteChunk(TextWriter& out) const {
    out << '\t' << kKeyword << ' ' << Word{name_} << "\n\t{\n\t\tnode " << node_ << "\n\t\tnum_curves "
        << curves_.size() << '\n';
    for (const XAnimCurve& curve : curves_) curve.WriteChunk(out);
    out << "\t}\n";
    return out.Good();
}

bool XAnimCurveList::DoData(XFileIO& io) {
    constexpr std::size_t kLeastCurveBytes = 8;
    return io.DoEach(name_, node_) &&
           io.DoList(curves_, kLeastCurveBytes, [&io](XAnimCurve& curve) { return curve.DoData(io); });
}

}  // namespace YRT
