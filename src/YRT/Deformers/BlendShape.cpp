#include <YRT/Deformers/BlendShape.h>

#include <YRT/Core/Model.h>
#include <YRT/Geometry/Geometry.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

constexpr std::size_t kLeastTargetTokens = 3;  // a name, "points" and a count
constexpr std::size_t kLeastTargetBytes =
    kFileSizeOf<std::string> + sizeof(XNodeId) + sizeof(float) + kFileSizeOf<XVec3Array>;

/// Older files hold all the names and then all the point lists.
bool ReadOldTargets(XFileIO& io, std::vector<XBlendShapeTarget>& targets) {
    XNameArray names;
    std::size_t position = 0;
    return io.DoEach(names) && io.DoList(targets, kFileSizeOf<XVec3Array>, [&](XBlendShapeTarget& target) {
        target.name = ElementOr(names, position++);
        return io.DoEach(target.points);
    });
}

}  // namespace

FieldList XBlendShape::Fields() {
    static constexpr Field kFields[] = {
        CopiedMember<&XBlendShape::targets_>(),
    };
    return kFields;
}

const XBaseProperties& XBlendShape::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XFloatArray>(3, "weights", kPropAnimatable)
            .Get<&XBlendShape::ListWeights>()
            .SetChecked<&XBlendShape::ReplaceWeights>(),
        // Setting the targets is accepted and changes nothing.
        Property<XNodeList>(4, "targets", kPropArray)
            .Get<&XBlendShape::ListTargets>()
            .Set([](XBlendShape&, const XNodeList&) {}),
        Property<XBase*>(5, "base_shape").Get<&XBlendShape::GetBaseShape>().Set<&XBlendShape::SetBaseShape>(),
    };
    static const XBlendShapeProperties properties(XDeformer::Properties(), kRows);
    return properties;
}

XGeometry* XBlendShape::GetBaseShape() const { return NodeCast<XGeometry>(GetAffected(0)); }

bool XBlendShape::SetBaseShape(const XBase* geometry) {
    if (!IsValidNode(geometry) || !geometry->HasFn(kGeometry)) return false;
    affected_ = {geometry->GetID()};
    return true;
}

XGeometry* XBlendShape::GetTarget(std::size_t index) const {
    if (index >= targets_.size()) return nullptr;
    XBase* const node = Resolve(targets_[index].id);
    return NodeCast<XGeometry>(node ? node : GetModel()->FindNode(targets_[index].name));
}

void XBlendShape::SetWeight(std::size_t index, float weight) {
    if (index < targets_.size()) targets_[index].weight = weight;
}

void XBlendShape::ListTargets(XNodeList& nodes) const {
    for (std::size_t i = 0; i < targets_.size(); ++i) Append(nodes, GetTarget(i));
}

void XBlendShape::ListWeights(XFloatArray& weights) const {
    for (const XBlendShapeTarget& target : targets_) Append(weights, target.weight);
}

bool XBlendShape::ReplaceWeights(const XFloatArray& weights) {
    if (weights.size() != targets_.size()) return false;
    for (std::size_t i = 0; i < targets_.size(); ++i) targets_[i].weight = weights[i];
    return true;
}

bool XBlendShape::ReadChunk(TextReader& in) {
    std::uint32_t count = 0;
    if (!NodeClass::ReadChunk(in) || !in.Expect("num_shapes") || !in.ReadCount(count, kLeastTargetTokens))
        return false;
    targets_.assign(count, {});
    for (XBlendShapeTarget& target : targets_) {
        if (!in.Read(target.name)) return false;
        if (!ReadsOldLayout() && !in.Read(target.id, target.weight)) return false;
        if (!in.Expect("points") || !in.ReadList(target.points)) return false;
    }
    return in.Good();
}

bool XBlendShape::WriteChunk(TextWriter& out) const {
    if (!NodeClass::WriteChunk(out)) return false;
    out << "\tnum_shapes " << targets_.size() << '\n';
    for (const XBlendShapeTarget& target : targets_) {
        out << '\t' << Word{target.name} << ' ' << target.id << ' ' << target.weight << "\n\t\tpoints ";
        LineList::Write(out, target.points);
        out << '\n';
    }
    return out.Good();
}

bool XBlendShape::DoData(XFileIO& io) {
    if (!NodeClass::DoData(io)) return false;
    if (ReadsOldLayout(io)) return ReadOldTargets(io, targets_);
    return io.DoList(targets_, kLeastTargetBytes, [&](XBlendShapeTarget& target) {
        return io.DoEach(target.name, target.id, target.weight, target.points);
    });
}

}  // namespace YRT
