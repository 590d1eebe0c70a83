#include <YRT/Shading/OldMaterial.h>

#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>

#include <utility>

namespace YRT {
namespace {

bool ReadOldInput(TextReader& in, Keyword keyword, XShadingInput& input) {
    return in.ReadField(keyword, input.value) && in.ReadField("tex", input.node);
}

bool ReadRenamedInput(XFileIO& io, std::string_view oldName, bool checked, XShadingInput& input) {
    std::string presentName = input.name;
    if (!input.DoData(io)) return false;
    return std::exchange(input.name, std::move(presentName)) == oldName || !checked;
}

}  // namespace

bool OldMaterial::Read(TextReader& in, bool withSpecular) {
    return ReadOldInput(in, "ambient_color", ambient) && ReadOldInput(in, "color", colour) &&
           (!withSpecular || ReadOldInput(in, "specular_color", specular)) &&
           ReadOldInput(in, "incandescence", incandescence) &&
           ReadOldInput(in, "transparency", transparency) && in.ReadField("bump_map", bumpMap) &&
           in.ReadField("env_map", envMap) && in.ReadField("hw_shader", hardwareShader);
}

bool OldMaterial::Read(XFileIO& io, bool lit) {
    return ReadRenamedInput(io, "ambient_color", lit, ambient) &&
           ReadRenamedInput(io, "color", true, colour) &&
           ReadRenamedInput(io, "specular_color", lit, specular) && incandescence.DoData(io) &&
           transparency.DoData(io) && io.DoEach(shininess, bumpMap, envMap, hardwareShader);
}

}  // namespace YRT
