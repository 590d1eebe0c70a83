#pragma once

#include <YRT/Core/Fn.h>
#include <YRT/Math/Rgba.h>

#include <string>

namespace YRT {

class TextReader;
class TextWriter;
class XFileIO;

/// A colour of a shading node, and the node that is connected to it.
class XShadingInput {
public:
    /// What the shortest input takes in each form.
    static constexpr std::size_t kLeastBytes = 22;
    static constexpr std::size_t kTokens = 7;

    /// `keyword` is a literal. It is the first name too, and text keeps to it whatever the name becomes.
    explicit XShadingInput(const char* keyword, XNodeId source = 0)
        : name(keyword), node(source), keyword_(keyword) {}
    XShadingInput(const char* keyword, const XRgba& colour)
        : name(keyword), value(colour), keyword_(keyword) {}

    bool Read(TextReader& in);
    /// The whole line.
    bool Write(TextWriter& out) const;
    /// The line without its indent and its line break.
    void WriteTokens(TextWriter& out) const;
    bool DoData(XFileIO& io);
    std::uint32_t GetDataSize() const;

    std::string name;  ///< only the binary form holds it
    XNodeId node = 0;
    XRgba value{0, 0, 0, 1};

private:
    const char* keyword_;
};

}  // namespace YRT
