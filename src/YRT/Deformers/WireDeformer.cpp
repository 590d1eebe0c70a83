#include <YRT/Deformers/WireDeformer.h>

#include <YRT/Core/Logger.h>
#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>

namespace YRT {
namespace {

static_assert(sizeof(XWireInfluence) == 16, "wires are moved as they lie in memory");

constexpr std::size_t kLeastWireTokens = 3;

/// Older files hold three lists, and no base wires. A value that is missing keeps its default.
bool ReadOldWires(XFileIO& io, qvtl::vector<XWireInfluence>& wires) {
    XIndexArray ids;
    XFloatArray distances, scales;
    if (!io.DoEach(ids, distances, scales)) return false;
    wires.assign(ids.size(), XWireInfluence{});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        wires[i].wire = ids[i];
        if (i < distances.size()) wires[i].dropoffDistance = distances[i];
        if (i < scales.size()) wires[i].scale = scales[i];
    }
    return true;
}

}  // namespace

FieldList XWireDeformer::Fields() {
    static constexpr Field kFields[] = {
        Member<&XWireDeformer::crossingEffect_>("crossing_effect"),
        Member<&XWireDeformer::localIntensity_>("local_intensity"),
        Member<&XWireDeformer::rotation_>("rotation"),
        CopiedMember<&XWireDeformer::wires_>(),
    };
    return kFields;
}

const XBaseProperties& XWireDeformer::Properties() {
    static constexpr PropertyDescriptor kRows[] = {
        Property<XFloatArray>(3, "wire_scale", kPropAnimatable)
            .Get([](const XWireDeformer& deformer) { return deformer.ListValues(&XWireInfluence::scale); })
            .Set([](XWireDeformer& deformer, const XFloatArray& values) {
                return deformer.ReplaceValues(&XWireInfluence::scale, values, "wireScale");
            }),
        Property<XFloatArray>(4, "wire_dropoff_distance", kPropAnimatable)
            .Get([](const XWireDeformer& deformer) {
                return deformer.ListValues(&XWireInfluence::dropoffDistance);
            })
            .Set([](XWireDeformer& deformer, const XFloatArray& values) {
                return deformer.ReplaceValues(&XWireInfluence::dropoffDistance, values, "wireDropoffDistanc");
            }),
        Property<float>(5, "local_intensity", kPropAnimatable).Member<&XWireDeformer::localIntensity_>(),
        Property<float>(6, "rotation", kPropAnimatable).Member<&XWireDeformer::rotation_>(),
        Property<XNodeList>(7, "wires", kPropArray)
            .Get<&XWireDeformer::GetWires>()
            .Set<&XWireDeformer::ReplaceWires>(),
        Property<float>(8, "crossing_effect").Member<&XWireDeformer::crossingEffect_>(),
        Property<XNodeList>(9, "base_wires", kPropArray)
            .Get<&XWireDeformer::GetBaseWires>()
            .Set<&XWireDeformer::ReplaceBaseWires>(),
    };
    static const XWireDeformerProperties properties(XDeformer::Properties(), kRows);
    return properties;
}

void XWireDeformer::GetWires(XNodeList& nodes) const {
    nodes = {};
    for (const XWireInfluence& entry : wires_) Append(nodes, Resolve(entry.wire));
}

void XWireDeformer::GetBaseWires(XNodeList& nodes) const {
    nodes = {};
    for (const XWireInfluence& entry : wires_) Append(nodes, Resolve(entry.baseWire));
}

bool XWireDeformer::SetWires(const XNodeList& wires, const XNodeList& baseWires) {
    if (wires.size() != baseWires.size()) return false;
    qvtl::vector<XWireInfluence> fresh(wires.size());
    for (std::size_t i = 0; i < wires.size(); ++i) {
        if (!IsValidNode(wires[i]) || !IsValidNode(baseWires[i])) return false;
        fresh[i].wire = wires[i]->GetID();
        fresh[i].baseWire = baseWires[i]->GetID();
    }
    wires_ = std::move(fresh);
    return true;
}

bool XWireDeformer::SetWireDropoffDistance(std::size_t index, float distance) {
    if (index >= wires_.size()) return false;
    wires_[index].dropoffDistance = distance;
    return true;
}

bool XWireDeformer::SetWireScale(std::size_t index, float scale) {
    if (index >= wires_.size()) return false;
    wires_[index].scale = scale;
    return true;
}

XFloatArray XWireDeformer::ListValues(float XWireInfluence::*member) const {
    XFloatArray values;
    for (const XWireInfluence& entry : wires_) Append(values, entry.*member);
    return values;
}

bool XWireDeformer::ReplaceValues(float XWireInfluence::*member, const XFloatArray& values,
                                  const char* attribute) {
    if (values.size() != wires_.size()) {
        LogError("cannot set the %s.%s attr because the array provided does not match the number of wires",
                 GetName(), attribute);
        return false;
    }
    for (std::size_t i = 0; i < wires_.size(); ++i) wires_[i].*member = values[i];
    return true;
}

// A list of another length replaces both the wires and the base wires, here and below. A list that the
// deformer refuses, holding null or a node of another model, changes nothing and says so.
bool XWireDeformer::ReplaceWires(const XNodeList& wires) {
    XNodeList baseWires;
    GetBaseWires(baseWires);
    return SetWires(wires, baseWires.size() == wires.size() ? baseWires : wires);
}

bool XWireDeformer::ReplaceBaseWires(const XNodeList& baseWires) {
    XNodeList wires;
    GetWires(wires);
    return SetWires(wires.size() == baseWires.size() ? wires : baseWires, baseWires);
}

bool XWireDeformer::ReadChunk(TextReader& in) {
    std::uint32_t count = 0;
    if (!NodeClass::ReadChunk(in) || !in.Expect("num_wires") || !in.ReadCount(count, kLeastWireTokens))
        return false;
    wires_.resize(count);
    for (XWireInfluence& entry : wires_) {
        if (!ReadsOldLayout() && !in.Read(entry.baseWire)) return false;
        if (!in.Read(entry.wire, entry.dropoffDistance, entry.scale)) return false;
        if (ReadsOldLayout()) entry.baseWire = entry.wire;
    }
    return in.Good();
}

bool XWireDeformer::WriteChunk(TextWriter& out) const {
    if (!NodeClass::WriteChunk(out)) return false;
    out << "\tnum_wires " << wires_.size() << '\n';
    for (const XWireInfluence& entry : wires_)
        out << "\t\t" << entry.baseWire << ' ' << entry.wire << ' ' << entry.dropoffDistance << ' '
            << entry.scale << '\n';
    out << '\n';
    return out.Good();
}

// Unlike the text, the record holds the wires before the other fields.
bool XWireDeformer::DoData(XFileIO& io) {
    return XDeformer::DoData(io) && (ReadsOldLayout(io) ? ReadOldWires(io, wires_) : io.DoEach(wires_)) &&
           TransferFields(Fields(), *this, io);
}

void XWireDeformer::PreDelete(XNodeIdSet& doomed) {
    for (const XWireInfluence& entry : wires_) DeleteParts({entry.wire, entry.baseWire}, doomed);
}

}  // namespace YRT
