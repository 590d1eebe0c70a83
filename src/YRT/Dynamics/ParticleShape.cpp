#include <YRT/Dynamics/ParticleShape.h>

#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Dynamics/Emitter.h>
#include <YRT/Dynamics/Field.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>
#include <YRT/Shading/Material.h>

namespace YRT {
namespace {

constexpr std::string_view kLifespanWords[] = {"LIVE_FOREVER", "CONSTANT", "RANDOM"};
constexpr std::string_view kParticleTypeWords[] = {"POINT",       "POINT_SPRITES", "STREAK",  "SPHERE",
                                                   "MULTI_POINT", "MULTI_STREAK",  "SPRITES", "NUMERIC"};

/// Reads "POINTS" as another spelling of POINT.
struct ParticleTypeWord : Words<kParticleTypeWords> {
    static bool Read(TextReader& in, XParticleShape::ParticleType& type) {
        if (in.PeekToken() != "POINTS") return Words::Read(in, type);
        type = XParticleShape::kPoint;
        return !in.Token().empty();
    }
};

void WarnOfLifespan(const char* /*word*/, const char* node) {
    LogWarning("Unknown lifespan type when loading XParticleShape \"%s\". Defaulting to kLiveForever", node);
}

void IndexEmittersByShape(const XModel& model, LinkIndex<XBase>& index) {
    for (XBase* node : model.GetNodes()) {
        if (const auto* emitter = NodeCast<XEmitter>(node)) index[emitter->GetShapeId()].push_back(node);
    }
}

}  // namespace

FieldList XParticleShape::Fields() {
    static constexpr Field kFields[] = {
        Member<&XParticleShape::fields_>("fields", LineList{}),
        Member<&XParticleShape::depthSort_>("depth_sort").Since(4),
        Member<&XParticleShape::lifespanType_>("lifespan_type", WarnedWords<kLifespanWords, WarnOfLifespan>{})
            .Since(4),
        Member<&XParticleShape::lifespan_>("lifespan").Since(4),
        Member<&XParticleShape::lifespanRandom_>("lifespan_random").Since(4),
        Member<&XParticleShape::particleType_>("particle_type", ParticleTypeWord{}).Since(4),
        Member<&XParticleShape::material_>("\t material ").Since(4).TextOnly(),
    };
    return kFields;
}

const XBaseProperties& XParticleShape::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XNodeList>(4, "emitters", kPropArray, kEmitter)
            .Get<&XParticleShape::GetEmitters>()
            .Set<&XParticleShape::SetEmitters>(),
        Property<XNodeList>(5, "fields", kPropArray, kField)
            .Get<&XParticleShape::GetFields>()
            .Set<&XParticleShape::SetFields>(),
        Property<bool>(6, "depth_sort").Member<&XParticleShape::depthSort_>(),
        Property<std::int32_t>(7, "lifespan_type").Member<&XParticleShape::lifespanType_>(),
        Property<float>(8, "lifespan").Member<&XParticleShape::lifespan_>(),
        Property<float>(9, "lifespan_random").Member<&XParticleShape::lifespanRandom_>(),
        Property<std::int32_t>(10, "particle_type").Member<&XParticleShape::particleType_>(),
    };
    static const XParticleShapeProperties properties(XGeometry::Properties(), kRows);
    return properties;
}

XMaterial* XParticleShape::GetMaterial() const { return Resolve<XMaterial>(material_); }

XEmitter* XParticleShape::GetEmitter(std::size_t index) const {
    return Resolve<XEmitter>(ElementOr(emitters_, index));
}

XField* XParticleShape::GetField(std::size_t index) const {
    return Resolve<XField>(ElementOr(fields_, index));
}

void XParticleShape::GetEmitters(XNodeList& emitters) const {
    emitters.clear();
    ResolveEach(emitters_, kBase, emitters);
}

void XParticleShape::GetFields(XNodeList& fields) const {
    fields.clear();
    ResolveEach(fields_, kBase, fields);
}

void XParticleShape::SetFields(const XNodeList& fields) {
    fields_ = IdsInModel(fields);
    GetModel()->LinksChanged();
}

XIndexArray XParticleShape::IdsInModel(const XNodeList& nodes) const {
    XIndexArray ids;
    for (const XBase* node : nodes) {
        if (IsValidNode(node)) Append(ids, node->GetID());
    }
    return ids;
}

void XParticleShape::Copy(const XBase* source) {
    const auto* const other = NodeCast<XParticleShape>(source);
    if (!other) return;
    XIndexArray fields = other->fields_;
    if (GetModel()->GetCopyFlags().IsSet(kCopyParticles)) {
        XNodeList originals;
        other->ResolveEach(other->fields_, kField, originals);
        fields = fields_;
        for (const XBase* field : originals) {
            const XBase* const clone = field->Clone();
            Append(fields, IdOf(clone ? clone : field));
        }
    }
    NodeClass::Copy(source);
    fields_ = std::move(fields);
}

void XParticleShape::PostLoad() {
    XGeometry::PostLoad();
    if (IsFoundById()) AppendNewIds(emitters_, GetModel()->FindReferrers(GetID(), IndexEmittersByShape));
}

bool XParticleShape::NodeDeath(XNodeId id) {
    EraseFirst(emitters_, id);
    if (EraseFirst(fields_, id)) GetModel()->LinksChanged();
    return XGeometry::NodeDeath(id);
}

}  // namespace YRT
