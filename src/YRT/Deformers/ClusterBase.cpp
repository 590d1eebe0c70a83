#include <YRT/Deformers/ClusterBase.h>

#include <YRT/IO/Fields.h>

namespace YRT {
namespace {

/// A line for each point in text; two lists in the binary form.
struct ClusterWeightLines {
    static constexpr std::size_t kTokensEach = 2;

    static bool Read(TextReader& in, auto& points) {
        std::uint32_t count = 0;
        if (!in.ReadCount(count, kTokensEach)) return false;
        points.indices.resize(count);
        points.weights.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (!in.Read(points.indices[i], points.weights[i])) return false;
        }
        return true;
    }

    static void Write(TextWriter& out, const auto& points) {
        out << points.indices.size();
        for (std::size_t i = 0; i < points.indices.size(); ++i)
            out << "\n\t\t\t" << points.indices[i] << ' ' << ElementOr(points.weights, i);
    }

    static bool Transfer(XFileIO& io, auto& points) { return io.DoEach(points.indices, points.weights); }
};

}  // namespace

FieldList ClusterBase::ClusterFields() {
    static constexpr Field kFields[] = {
        Member<&ClusterBase::influence_>("joint_id"),
        Member<&ClusterBase::points_>("\t\tnum_weights ", ClusterWeightLines{}),
    };
    return kFields;
}

}  // namespace YRT
