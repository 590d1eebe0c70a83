#pragma once

#include <fstream>

#include "Support/LibraryTest.h"

namespace YRT {

/// A test whose model starts as the shading sample.
class ShadingTest : public LibraryTest {
protected:
    void SetUp() override { ASSERT_EQ(LoadText(Sample()), kSuccess) << log; }

    /// The sample's chunks.
    static std::string Sample() {
        std::ifstream file(YRT_SOURCE_DIR "/tests/YRT/Samples/Shading.yrt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {}).substr(Header().size());
    }

    /// The binary record of an input.
    static std::string Input(std::string_view name, XNodeId node, const XRgba& value) {
        return Bytes().U32(node).F32(value.r, value.g, value.b, value.a).Str(name).Get();
    }

    static std::string Body(const XBase& node) {
        std::ostringstream stream;
        TextWriter out(stream);
        EXPECT_TRUE(node.WriteChunk(out) && out.Flush());
        return stream.str();
    }

    /// The properties from id `first` on, as "name=value". Animatable ones have "~" for "=".
    static std::string PropertiesOf(const XBase& node, int first = 1) {
        const XBaseProperties& properties = *node.GetProperties();
        const auto nameOf = [](const XBase* linked) { return linked ? linked->GetName() : "null"; };
        std::ostringstream text;
        for (int id = first; id <= properties.GetNumProperties(); ++id) {
            text << (id == first ? "" : " ") << properties.GetPropertyName(id)
                 << (properties.GetPropertyFlags(id) == kPropAnimatable ? '~' : '=');
            if (bool on; properties.GetBool(&node, id, on)) text << std::boolalpha << on;
            if (float number; properties.GetFloat(&node, id, number)) text << number;
            if (std::int32_t number; properties.GetInt(&node, id, number)) text << number;
            if (std::string word; properties.GetString(&node, id, word)) text << word;
            if (XRgba c; properties.GetColour(&node, id, c))
                text << c.r << ',' << c.g << ',' << c.b << ',' << c.a;
            if (XBase * linked; properties.GetNode(&node, id, linked)) text << nameOf(linked);
            if (XNodeList list; properties.GetNodeList(&node, id, list)) {
                for (const XBase* linked : list) text << nameOf(linked) << ';';
            }
        }
        return text.str();
    }

    static bool SetNodeProperty(XBase& node, int id, XBase* value) {
        return node.GetProperties()->SetNode(&node, id, value);
    }
};

}  // namespace YRT
