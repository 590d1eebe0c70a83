#include <YRT/Dynamics/Field.h>

#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Dynamics/ParticleShape.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

constexpr std::string_view kFieldVolumeWords[] = {"NONE", "CUBE", "CYLINDER", "CONE", "SPHERE", "TORUS"};

void WarnOfFieldVolume(const char* word, const char* /*node*/) {
    LogWarning("Unknown volume type for XField - \"%s\"", word);
}

void IndexParticlesByField(const XModel& model, LinkIndex<XBase>& index) {
    for (XBase* node : model.GetNodes()) {
        if (const auto* particles = NodeCast<XParticleShape>(node)) {
            for (const XNodeId field : particles->GetFieldIds()) index[field].push_back(node);
        }
    }
}

}  // namespace

FieldList XField::Fields() {
    static constexpr Field kFields[] = {
        Member<&XField::magnitude_>("magnitude"),
        Member<&XField::attenuation_>("attenuation"),
        Member<&XField::maxDistance_>("max_distance"),
        Member<&XField::useMaxDistance_>("use_max_distance"),
        Member<&XField::perVertex_>("per_vertex"),
        Member<&XField::volumeType_>("\n\tvolume_shape ", WarnedWords<kFieldVolumeWords, WarnOfFieldVolume>{})
            .Since(4),
        Member<&XField::volumeExclusion_>("\n\tvolume_exclusion ").Since(4),
        Member<&XField::volumeOffset_>("\n\tvolume_offset ").Since(4),
        Member<&XField::sweepAngle_>("\n\tvolume_sweep ").Since(4),
        Member<&XField::sectionRadius_>("\n\tinner_radius ").Since(4),
    };
    return kFields;
}

const XBaseProperties& XField::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<float>(56, "magnitude", kPropAnimatable).Member<&XField::magnitude_>(),
        Property<float>(57, "attenuation", kPropAnimatable).Member<&XField::attenuation_>(),
        Property<float>(58, "max_distance", kPropAnimatable).Member<&XField::maxDistance_>(),
        Property<bool>(59, "use_max_distance", kPropAnimatable).Member<&XField::useMaxDistance_>(),
        Property<bool>(60, "per_vertex", kPropAnimatable).Member<&XField::perVertex_>(),
        Property<XNodeList>(61, "shapes", kPropArray, kParticleShape)
            .Get<&XField::ListShapes>()
            .Set<&XField::ReplaceShapes>(),
        Property<bool>(62, "volume_exclusion").Member<&XField::volumeExclusion_>(),
        Property<XVec3>(63, "volume_offset").Member<&XField::volumeOffset_>(),
        Property<float>(64, "section_radius").Member<&XField::sectionRadius_>(),
        Property<float>(65, "sweep_angle").Get<&XField::GetSweepAngle>().Set<&XField::SetSweepAngle>(),
        Property<std::int32_t>(66, "volume_type").Member<&XField::volumeType_>(),
    };
    static const XFieldProperties properties(XBone::Properties(), kRows);
    return properties;
}

XGeometry* XField::GetShape(std::size_t index) const { return Resolve<XGeometry>(ElementOr(shapes_, index)); }

bool XField::AddShape(const XBase* geometry) {
    if (!geometry || !geometry->HasFn(kGeometry)) return false;
    Append(shapes_, geometry->GetID());
    return true;
}

bool XField::RemoveShape(std::size_t index) {
    if (index >= shapes_.size()) return false;
    shapes_.erase(shapes_.begin() + index);
    return true;
}

void XField::ListShapes(XNodeList& shapes) const {
    for (const XNodeId id : shapes_) Append(shapes, Resolve<XGeometry>(id));
}

void XField::ReplaceShapes(const XNodeList& shapes) {
    shapes_.clear();
    for (const XBase* shape : shapes) AddShape(shape);
}

void XField::PostLoad() {
    if (IsFoundById()) AppendNewIds(shapes_, GetModel()->FindReferrers(GetID(), IndexParticlesByField));
}

bool XField::NodeDeath(XNodeId id) {
    if (EraseFirst(shapes_, id) && shapes_.empty()) return false;
    return XBone::NodeDeath(id);
}

}  // namespace YRT
