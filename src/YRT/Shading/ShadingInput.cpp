#include <YRT/Shading/ShadingInput.h>

#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>

namespace YRT {

bool XShadingInput::Read(TextReader& in) {
    return in.ReadField(keyword_, value) && in.ReadField("input", node);
}

bool XShadingInput::Write(TextWriter& out) const {
    WriteTokens(out << '\t');
    return (out << '\n').Good();
}

void XShadingInput::WriteTokens(TextWriter& out) const {
    out << keyword_ << ' ' << value << " input " << node;
}

bool XShadingInput::DoData(XFileIO& io) { return io.DoEach(node, value, name); }

std::uint32_t XShadingInput::GetDataSize() const { return MeasureRecord(*this); }

}  // namespace YRT
