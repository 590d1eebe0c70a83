#include "bench/Importer/TimeImport.h"

#include <maya/MFileObject.h>

#include <cstdlib>

#include "host/Graph/Scene.h"
#include "host/Testing.h"

namespace bench {
namespace {

/// A fresh host with the importer loaded. It leaves nothing, not even warm memory, to the next run.
struct ImportHost {
    ImportHost() {
        setenv("XDG_STATE_HOME", ScratchPath("state").c_str(), 1);
        host::ResetHost();
        host::RedirectConsole(&shown);
        host::LoadPlugin(YRT_SCENEIN_PATH);
    }
    ~ImportHost() {
        host::ResetHost();
        host::RedirectConsole(nullptr);
    }

    host::Transcript shown;
};

void SaveBuiltModel(const std::function<void(YRT::XModel&)>& build, const std::string& path) {
    YRT::XModel model;
    build(model);
    model.GetSaveFlags().Unset(YRT::kSaveAscii);
    Require(model.Save(path) == YRT::kSuccess, "the file is saved");
}

}  // namespace

void TimeImport(Stopwatch& watch, const std::function<void(YRT::XModel&)>& build,
                const std::function<void()>& check) {
    const std::string path = ScratchPath("import.yrt");
    SaveBuiltModel(build, path);
    MFileObject file;
    file.setFullName(path.c_str());
    const ImportHost maya;

    watch.Restart();
    const MStatus status =
        host::TranslatorNamed("YRT Import").reader(file, "", MPxFileTranslator::kImportAccessMode);
    watch.Stop();
    Require(status && maya.shown.warnings.empty() && maya.shown.errors.empty(), "the import is clean");
    check();
}

}  // namespace bench
