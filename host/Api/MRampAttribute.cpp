#include <maya/MRampAttribute.h>

#include "host/Api/Call.h"
#include "host/Nodes/Rows.h"

using namespace host;

namespace {

bool RampHoldsColors(const Plug& ramp) {
    const auto& children = ramp.attribute->Children();
    if (!ramp.IsArray() || children.size() != attr::kRampChildCount ||
        !children[attr::kRampPosition]->Name().ends_with("_Position")) {
        throw Error("Expected a ramp, found " + ramp.Name());
    }
    return !children[attr::kRampValue]->IsNumber();
}

template <class T>
void ReadRampEntries(const char* call, const MPlug& plug, MIntArray& indices, MFloatArray& positions,
                     Array<T>& values, MIntArray& interpolations, MStatus* status) {
    Answer(call, status, [&] {
        const Plug ramp = PlugOf(plug);
        if (RampHoldsColors(ramp) != std::is_same_v<T, MColor>)
            throw Error(ramp.Name() + " is a ramp of the other kind");
        Items(indices) = ramp.Elements();
        positions.clear();
        values.clear();
        interpolations.clear();
        for (const int index : Items(indices)) {
            const Plug entry = ramp.Element(index);
            positions.append(ReadForApi<float>(entry.Child(attr::kRampPosition)));
            values.append(ReadForApi<T>(entry.Child(attr::kRampValue)));
            interpolations.append(ReadForApi<int>(entry.Child(attr::kRampInterpolation)));
        }
        return true;
    });
}

}  // namespace

MRampAttribute::MRampAttribute(const MPlug& plug, MStatus* status) : plug_(plug) {
    Answer(HOST_CALL, status, [&] { return RampHoldsColors(PlugOf(plug_)); });
}

void MRampAttribute::getEntries(MIntArray& indices, MFloatArray& positions, MColorArray& colors,
                                MIntArray& interpolations, MStatus* status) {
    ReadRampEntries<MColor>(HOST_CALL, plug_, indices, positions, colors, interpolations, status);
}

void MRampAttribute::getEntries(MIntArray& indices, MFloatArray& positions, MFloatArray& values,
                                MIntArray& interpolations, MStatus* status) {
    ReadRampEntries<float>(HOST_CALL, plug_, indices, positions, values, interpolations, status);
}
