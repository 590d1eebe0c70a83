#include "bench/Importer/TimeImport.h"

#include <fcntl.h>
#include <maya/MFileObject.h>
#include <unistd.h>

#include <cstdio>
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

/// Sends the standard error stream nowhere while it lives: the importer traces every set, connection and
/// string it makes there, which is millions of lines for the larger scenes and would bury the bench's table.
class QuietErrorStream {
public:
    QuietErrorStream() : kept_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY);
        Require(kept_ >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0,
                "the error stream is set aside");
        close(nowhere);
    }
    QuietErrorStream(const QuietErrorStream&) = delete;
    QuietErrorStream& operator=(const QuietErrorStream&) = delete;
    ~QuietErrorStream() {
        std::fflush(stderr);
        dup2(kept_, STDERR_FILENO);
        close(kept_);
    }

private:
    const int kept_;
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

    MStatus status;
    {
        const QuietErrorStream quiet;
        watch.Restart();
        status = host::TranslatorNamed("YRT Import").reader(file, "", MPxFileTranslator::kImportAccessMode);
        watch.Stop();
    }
    Require(status && maya.shown.warnings.empty() && maya.shown.errors.empty(), "the import is clean");
    check();
}

}  // namespace bench
