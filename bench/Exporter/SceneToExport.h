#pragma once

#include <maya/MGlobal.h>

#include <filesystem>

#include "bench/Ratio.h"
#include "host/App/Plugins.h"
#include "host/Graph/Scene.h"
#include "host/Nodes/Mesh/MeshNode.h"
#include "host/Nodes/Sets/Sets.h"

namespace bench {

/// An empty scene with the exporter loaded. The next body must not inherit the scene, nor its pages.
struct SceneToExport {
    SceneToExport() {
        host::NewScene();
        host::LoadPlugin(YRT_SCENEOUT_PATH);
    }
    ~SceneToExport() { host::NewScene(); }

    static host::Node& AddMesh(host::PolyMesh mesh) {
        host::Node& shape = host::CreateNode("mesh");
        host::SetMesh(shape, std::move(mesh));
        host::AddToSet(host::NodeNamed("initialShadingGroup"), {{&shape}});
        return shape;
    }

    /// Gives the path of the file.
    std::string Export(Stopwatch& watch, const std::string& options) const {
        const std::string path = ScratchPath("exported.yrt");
        const std::string command = "file -force -type \"YRT Export\" -options \"-selective=0;-anim=0;" +
                                    options + "\" -exportAll \"" + path + '"';
        std::filesystem::remove(path);
        watch.Restart();
        const bool exported = MGlobal::executeCommand(command.c_str());
        watch.Stop();
        Require(exported, "the export succeeds");
        return path;
    }
};

}  // namespace bench
