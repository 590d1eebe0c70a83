// Exports a small scene. The input's first line is the option string and the rest is the options file.

#include "exporter/ExporterCore.h"
#include "fuzz/Input.h"
#include "host/Mel/Interpreter.h"
#include "host/Testing.h"

namespace {

constexpr const char* kScene = R"(
    polyCube -name "box";
    createNode joint -name "hip";
    createNode unknown -name "custom";
    addAttr -longName "size" -attributeType "float" box;
    connectAttr hip.translateX box.size;
    setKeyframe -t 1 -v 0 -at translateX hip;
    setKeyframe -t 2 -v 5 -at translateX hip;
    playbackOptions -min 1 -max 2;
)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::AsText(data, size);
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());

    host::Transcript shown;
    host::RedirectConsole(&shown);
    host::mel::Run(kScene);

    YRTExport::ExportOptions options(input.substr(0, lineEnd));
    options.luaext = fuzz::Scratch().Write("options.lua", input.substr(lineEnd));
    if (const auto core = YRTExport::ExporterCore::Create(std::move(options)))
        core->ExportAll(fuzz::Scratch().Path("out.yrt"));

    host::ResetHost();
    host::RedirectConsole(nullptr);
    return 0;
}
