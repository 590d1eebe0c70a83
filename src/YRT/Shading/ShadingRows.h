#pragma once

#include <YRT/IO/Fields.h>
#include <YRT/Reflection/PropertyRow.h>
#include <YRT/Shading/ShadingInput.h>

namespace YRT {

/// An input as a line of its own, which begins with the input's keyword.
struct InputLine {
    static bool Read(TextReader& in, XShadingInput& input) { return input.Read(in); }
    static void Write(TextWriter& out, const XShadingInput& input) { input.WriteTokens(out << '\t'); }
    static bool Transfer(XFileIO& io, XShadingInput& input) { return input.DoData(io); }
};

/// The field row for an input of a material. Older files hold it in their OldMaterial.
template <auto Input>
constexpr Field MaterialInput() {
    return Member<Input>("", InputLine{}).Since(4);
}

/// The property row for the value of an input.
template <auto Input>
constexpr PropertyDescriptor InputColour(int id, std::string_view name) {
    using Node = detail::NodeOf<Input>;
    return Property<XRgba>(id, name, kPropAnimatable)
        .Get([](const Node& node) { return (node.*Input).value; })
        .Set([](Node& node, const XRgba& colour) { (node.*Input).value = colour; });
}

/// One slot of a texture's inputs, in text. A binary record may have left the texture without that slot.
template <std::size_t Slot>
struct TextureSlot : Plain {
    static bool Read(TextReader& in, XIndexArray& slots) {
        while (slots.size() <= Slot) Append(slots, 0);
        return in.Read(slots[Slot]);
    }
    static void Write(TextWriter& out, const XIndexArray& slots) { out << ElementOr(slots, Slot); }
};

}  // namespace YRT
