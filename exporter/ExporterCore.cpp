#include "exporter/ExporterCore.h"

#include <YRT/Platform/Platform.h>
#include <maya/MGlobal.h>

#include "exporter/Attribute/Lua.h"
#include "exporter/Check.h"
#include "exporter/OptionsFile.h"
#include "exporter/Takes.h"

namespace YRTExport {

ExporterCore::ExporterCore(ExportOptions options)
    : options_(std::move(options)),
      currentOptions_(gExportOptions, &options_),
      declaredTypes_(gDeclaredTypes, {}) {}

std::unique_ptr<ExporterCore> ExporterCore::Create(ExportOptions options) {
    if (options.status != ExportOptions::kOk) return nullptr;
    std::unique_ptr<ExporterCore> core(new ExporterCore(std::move(options)));
    core->LoadOptionsFile();
    return core;
}

void ExporterCore::LoadOptionsFile() {
    if (GetFrameRate() == 0) {
        ShowWarning("The options file is not run: " + UnsupportedFrameRate());
        return;
    }
    if (options_.luaext.empty()) {
        MString preferences;
        MGlobal::executeCommand("internalVar -upd", preferences);
        RunOptionsFile((preferences + "yrtOptions.lua").asChar(), false);
    } else {
        RunOptionsFile(options_.luaext, true);
    }
}

void ExporterCore::RunOptionsFile(const std::string& path, bool mustExist) {
    std::string problem;
    const std::optional<OptionsFileParts> parts = ReadOptionsFile(path, problem);
    if (!parts) {
        if (mustExist || YRT::Platform::KindOfFile(path.c_str()) != YRT::Platform::FileKind::kMissing)
            ShowWarning("Could not read the options file " + path + ": " + problem);
        return;
    }
    for (const std::string& block : parts->melBlocks) MGlobal::executeCommand(block.c_str());
    RunLua(parts->lua, path);
}

void ExporterCore::AddNodes(const MSelectionList& nodes) {
    std::vector<MObject> chosen;
    for (unsigned i = 0; i < nodes.length(); ++i) {
        MObject node;
        if (nodes.getDependNode(i, node)) chosen.push_back(node);
    }
    nodeTable_.AddNodes(chosen);
}

void ExporterCore::AddDefaultTake() const {
    if (options_.anim) gTakes.emplace_back();
}

bool ExporterCore::ExportAll(const std::string& path) {
    nodeTable_.CollectScene();
    gTakes.clear();
    AddDefaultTake();
    return Write(path);
}

}  // namespace YRTExport
