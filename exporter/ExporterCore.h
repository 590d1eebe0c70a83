#pragma once

#include <YRT/Core/ScopedValue.h>

#include <memory>
#include <string>

#include "exporter/Attribute/DeclaredTypes.h"
#include "exporter/ExportOptions.h"
#include "exporter/SceneGuards.h"
#include "exporter/SceneNodeTable.h"

class MSelectionList;

namespace YRTExport {

class TextureDataFile;
class XFStream;

/// Lives for one call of the translator, or from `yrtInit` to `yrtTerminate`. Its options, declared types and
/// node table are the current ones for that long, and auto-keying is off; then all is as before, the current
/// time too. Cores may nest.
class ExporterCore {
public:
    /// A core that has run its options file. Null when the options are malformed. With a time unit that has
    /// no supported frame rate the file is not run, and only exports without takes succeed.
    static std::unique_ptr<ExporterCore> Create(ExportOptions options);

    void AddNodes(const MSelectionList& nodes);
    /// Appends the take that each file gets without asking, when animation is on.
    void AddDefaultTake() const;

    /// Writes the whole scene, with only the default take.
    bool ExportAll(const std::string& path);
    /// Writes the nodes that have been added, and the takes. After a failure, which has been shown, the file
    /// and its texture-data file are as they were.
    bool Write(const std::string& path);

private:
    explicit ExporterCore(ExportOptions options);

    void LoadOptionsFile();
    static void RunOptionsFile(const std::string& path, bool mustExist);

    bool CheckFrameRate() const;
    /// Null when no texture-data file is written.
    std::unique_ptr<TextureDataFile> OpenTextureData(const std::string& scenePath) const;
    void WriteInfo(XFStream& stream, const std::string& textureFile) const;
    void WriteDeclarations(XFStream& stream);
    bool WriteNodes(XFStream& stream, TextureDataFile* textureData);
    bool WriteTextures(XFStream& stream, TextureDataFile* textureData);
    bool WriteShapes(XFStream& stream);
    bool WriteDeformers(XFStream& stream);
    bool WriteCustomNodes(XFStream& stream);
    bool WriteTakes(XFStream& stream);
    void WarnOfTextOnlyNodes() const;

    const ExportOptions options_;
    YRT::ScopedValue<const ExportOptions*> currentOptions_;
    TimeKeeper time_;
    AutoKeyOff autoKey_;
    YRT::ScopedValue<DeclaredTypes> declaredTypes_;
    SceneNodeTable nodeTable_;
};

/// The scene file's path with the extension "ytt".
std::string TextureDataPath(const std::string& scenePath);

}  // namespace YRTExport
