#include <YRT/Geometry/Geometry.h>

#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Deformers/Deformer.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {

const XBaseProperties& XGeometry::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XVec3Array>(1, "points", kPropAnimatable | kPropArray).Member<&XGeometry::points_>(),
        Property<XNodeList>(2, "deformer_queue", kPropArray, kDeformer)
            .Get<&XGeometry::GetDeformerQueue>()
            .Set([](XGeometry& geometry, const XNodeList& nodes) {
                geometry.SetDeformerQueue(NodesOfType(nodes, kDeformer));
            }),
        Property<bool>(3, "intermediate_object").Member<&XGeometry::intermediateObject_>(),
    };
    static const XGeometryProperties properties(XShape::Properties(), kRows);
    return properties;
}

bool XGeometry::GetDeformerQueue(XNodeList& deformers) const {
    ResolveEach(deformerQueue_, kDeformer, deformers);
    return !deformers.empty();
}

bool XGeometry::SetDeformerQueue(const XNodeList& deformers) {
    deformerQueue_.clear();
    for (const XBase* deformer : deformers) {
        if (deformer) Append(deformerQueue_, deformer->GetID());
    }
    return true;
}

bool XGeometry::ReadPoints(TextReader& in) {
    std::int32_t count = 0;
    if (!in.ReadField("points", count)) return false;
    // No writer gives a negative count: one is damage, however few points it seems to ask for.
    if (count < 0)
        return in.Fail("a count of points cannot be negative, as " + std::to_string(count) + " is");
    if (count == 0 || in.ReadList(points_, static_cast<std::uint32_t>(count))) return true;
    LogError("UnExpected file-IO error");
    return false;
}

bool XGeometry::ReadChunk(TextReader& in) {
    if (!NodeClass::ReadChunk(in)) return false;
    // In older files a particle shape is not yet a geometry.
    if (ReadsOldLayout() && GetApiType() == kParticleShape) return true;
    return ReadPoints(in) && in.Expect("deformer_queue") && in.ReadList(deformerQueue_) &&
           (ReadsOldLayout() || in.ReadField("intermediate_object", intermediateObject_)) && in.Good();
}

bool XGeometry::WriteChunk(TextWriter& out) const {
    if (!NodeClass::WriteChunk(out)) return false;
    const XIndexArray none;
    LineList::Write(out << "\tpoints ", points_);
    InlineList::Write(out << "\n\tdeformer_queue ", Saves(kSaveDeformers) ? deformerQueue_ : none);
    out << "\n\tintermediate_object " << intermediateObject_ << '\n';
    return out.Good();
}

// Unlike the text, the record is the same in every version.
bool XGeometry::DoData(XFileIO& io) {
    XIndexArray none;
    return NodeClass::DoData(io) &&
           io.DoEach(points_, io.IsReading() || Saves(kSaveDeformers) ? deformerQueue_ : none,
                     intermediateObject_);
}

void XGeometry::Copy(const XBase* source) {
    const auto* const other = NodeCast<XGeometry>(source);
    if (!other) return;
    NodeClass::Copy(source);
    points_ = other->points_;
    intermediateObject_ = other->intermediateObject_;
    if (!GetModel()->GetCopyFlags().IsSet(kCopyDeformers)) return;

    XNodeList deformers;
    other->GetDeformerQueue(deformers);
    for (XBase*& deformer : deformers) {
        deformer = deformer->Clone();
        if (auto* clone = NodeCast<XDeformer>(deformer)) clone->AddAffected(this);
    }
    SetDeformerQueue(deformers);
}

void XGeometry::PreDelete(XNodeIdSet& doomed) {
    XShape::PreDelete(doomed);
    if (!GetModel()->GetDeleteFlags().IsSet(kDeleteDeformers)) return;
    for (const XNodeId id : deformerQueue_) {
        if (const auto* deformer = Resolve<XDeformer>(id); deformer && deformer->GetNumAffected() < 2)
            doomed.insert(id);
    }
}

bool XGeometry::NodeDeath(XNodeId id) { return EraseFirst(deformerQueue_, id) || XShape::NodeDeath(id); }

void XGeometry::AppendLinks(XIndexArray& ids) const {
    XShape::AppendLinks(ids);
    for (const XNodeId deformer : deformerQueue_) Append(ids, deformer);
}

}  // namespace YRT
