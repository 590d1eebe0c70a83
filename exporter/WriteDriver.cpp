// The order of a scene file, and its binary re-save.

#include <YRT/Core/Info.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Core/TypeRegistry.h>
#include <YRT/Core/Version.h>
#include <maya/MAnimControl.h>
#include <maya/MFileIO.h>
#include <maya/MGlobal.h>

#include <cstring>
#include <string>
#include <vector>

#include "exporter/Animation/AnimationWriters.h"
#include "exporter/ExporterCore.h"
#include "exporter/Takes.h"
#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/CustomNodes.h"
#include "exporter/Writers/Groups.h"
#include "exporter/Writers/IkChains.h"
#include "exporter/Writers/Materials.h"
#include "exporter/Writers/TextureData.h"
#include "exporter/Writers/Transforms.h"

namespace YRTExport {
namespace {

/// The library reads back every version up to its own. A file that it refuses would be of no use.
bool CheckFormatVersion(int version) {
    if (version <= YRT::kFileVersion) return true;
    ShowError("Format version " + std::to_string(version) +
              " cannot be written: -yrt_version must be one of the versions that this library reads, 0 to " +
              std::to_string(YRT::kFileVersion));
    return false;
}

/// The library's classes, registered for the length of a scope. The library's messages are printed as
/// without it, but name the target where they would name one of the export's temporary files, and the last
/// error of each step is kept, or else its last warning: it says why the step failed.
class RegisteredTypes final : public YRT::XBasicLogger {
public:
    /// `isEmpty`: the text holds no nodes by design, so that a load that finds none is no news.
    RegisteredTypes(std::string path, bool isEmpty) : path_(std::move(path)), isEmpty_(isEmpty) {
        YRT::RegisterTypes(this);
    }
    RegisteredTypes(const RegisteredTypes&) = delete;
    RegisteredTypes& operator=(const RegisteredTypes&) = delete;
    ~RegisteredTypes() override {
        YRT::UnregisterTypes();
        YRT::SetLogger(nullptr);
    }

    /// Why the step since the last call failed, in the library's words; empty when it said nothing.
    std::string TakeReason() {
        std::string reason = lastError_.empty() ? lastWarning_ : lastError_;
        lastError_.clear();
        lastWarning_.clear();
        return reason;
    }
    /// A file of the export's own, which messages call by the name of its target: the scene's unless given.
    void AddTemporary(const std::string& temporary, const std::string& target = {}) {
        const std::string& shown = target.empty() ? path_ : target;
        if (temporary != shown) temporaries_.emplace_back(Quoted(temporary), Quoted(shown));
    }

    using XBasicLogger::Log;
    void Log(int level, const std::string& logged) override {
        std::string message = logged;
        for (const auto& [temporary, shown] : temporaries_) {
            for (std::size_t at = message.find(temporary); at != std::string::npos;
                 at = message.find(temporary, at + shown.size()))
                message.replace(at, temporary.size(), shown);
        }
        if (isEmpty_ && level == YRT::kLogWarning && message == Quoted(path_) + " holds no nodes") return;
        printed_.Log(level, message);
        if (level == YRT::kLogError) lastError_ = message;
        if (level == YRT::kLogWarning) lastWarning_ = message;
    }

private:
    static std::string Quoted(const std::string& path) { return '"' + path + '"'; }

    YRT::XStdOutLogger printed_;
    std::string lastError_;
    std::string lastWarning_;
    std::string path_;
    bool isEmpty_;
    /// Each as messages quote it, and as they are to show it.
    std::vector<std::pair<std::string, std::string>> temporaries_;
};

/// What users must know of a file before it takes its target's place.
void WarnOfCopy(const YRT::ReplacementFile& file, const std::string& path) {
    if (!file.GetCopyReason()) return;
    ShowWarning("Replacing " + path + " by copying, which is not atomic: " + file.GetCopyReason() +
                (file.GetKeptPath().empty()
                     ? std::string()
                     : "; until the copy is complete, the earlier file is kept at " + file.GetKeptPath()));
}

void ShowPutBack(const YRT::ReplacementFile& file, const std::string& path) {
    if (!file.GetPutBack().empty())
        ShowWarning("An export that ended while it copied over " + path + " had kept its earlier file at " +
                    file.GetPutBack() + ", which is now back in its place");
}

/// The scene and its texture data in their targets' places, both or neither.
bool Commit(YRT::ReplacementFile& scene, const std::string& path, TextureDataFile* textureData) {
    YRT::ReplacementFile* const images = textureData ? &textureData->GetFile() : nullptr;
    const auto pathOf = [&](const YRT::ReplacementFile* file) -> const std::string& {
        return file == &scene ? path : textureData->GetPath();
    };
    for (const YRT::ReplacementFile* file : {&scene, images}) {
        if (file) WarnOfCopy(*file, pathOf(file));
    }
    if (!YRT::CommitBoth(scene, images)) {
        const bool imagesFailed = scene.GetFailure().empty() && images;
        std::string left;
        for (const YRT::ReplacementFile* file : {&scene, images}) {
            if (file && !file->GetLeftAt().empty())
                left +=
                    "; the earlier " + pathOf(file) + " could not be put back and is at " + file->GetLeftAt();
        }
        if (imagesFailed)
            ShowError("Could not replace texture file " + textureData->GetPath() + ": " +
                      images->GetFailure() + (left.empty() ? "; " + path + " is as it was" : left));
        else
            ShowError("Could not replace output file " + path + ": " + scene.GetFailure() +
                      (left.empty() && images ? "; " + textureData->GetPath() + " is as it was" : left));
        return false;
    }
    for (const YRT::ReplacementFile* file : {&scene, images}) {
        if (file && !file->GetCaveat().empty())
            ShowWarning("Replaced " + pathOf(file) + ", but " + file->GetCaveat());
    }
    return true;
}

/// Loads the text at `textPath` and saves it in binary form, which then takes the place of `path` together
/// with the texture data.
bool ResaveAsBinary(const std::string& textPath, const std::string& path, bool isEmpty,
                    TextureDataFile* textureData) {
    RegisteredTypes types(path, isEmpty);
    types.AddTemporary(textPath);
    if (textureData) types.AddTemporary(textureData->GetWrittenPath(), textureData->GetPath());
    const auto succeeded = [&](const char* step, int result) {
        const std::string reason = types.TakeReason();
        if (result == YRT::kSuccess) return true;
        ShowError("Could not convert " + path + " to binary: " + step + " gave the result " +
                  std::to_string(result) + " (" + (reason.empty() ? YRT::DescribeResult(result) : reason) +
                  ")");
        return false;
    };
    YRT::XModel model;
    // The text has a name of its own, which is not a scene file's. Its images are where the texture data was
    // written, and all of them must come back.
    YRT_TRY(succeeded("loading it", model.LoadAsciiFile(textPath, true)));
    if (textureData)
        YRT_TRY(succeeded("loading its texture data", model.LoadTextureData(textureData->GetWrittenPath())));
    model.UpdateBoneMatrices();
    model.GetSaveFlags().Unset(YRT::kSaveAscii);
    YRT::ReplacementFile binary(path.c_str());
    types.AddTemporary(binary.GetWrittenPath());
    ShowPutBack(binary, path);
    YRT_TRY(succeeded("saving it", model.Save(binary)));
    return Commit(binary, path, textureData);
}

}  // namespace

std::string TextureDataPath(const std::string& scenePath) {
    const std::size_t last = scenePath.find_last_of("./\\");
    const bool hasExtension = last != std::string::npos && scenePath[last] == '.';
    return (hasExtension ? scenePath.substr(0, last) : scenePath) + ".ytt";
}

bool ExporterCore::Write(const std::string& path) {
    YRT_TRY(CheckFormatVersion(options_.version));
    YRT_TRY(CheckFrameRate());
    // The binary form is made from the text read back, which a pipe or a device does not give: opening one
    // may wait for ever.
    if (!options_.ascii) {
        using YRT::Platform::FileKind;
        const FileKind kind = YRT::Platform::KindOfFile(path.c_str());
        if (kind == FileKind::kOther || kind == FileKind::kUnreadable) {
            ShowError("Could not open output file " + path + ": " +
                      (kind == FileKind::kOther ? "the binary form can only be written to a regular file"
                                                : YRT::Platform::LastFailure()));
            return false;
        }
    }
    XFStream stream(path);
    if (!stream.IsOpen()) {
        ShowError("Could not open output file " + path + ": " + stream.GetFile().DescribeOpenError());
        return false;
    }
    ShowPutBack(stream.GetFile(), path);
    nodeTable_.BeginFile();
    const PosedScene posed;
    if (options_.fbxskinfix) MAnimControl::setCurrentTime(MAnimControl::minTime());

    const std::unique_ptr<TextureDataFile> textureData = OpenTextureData(path);
    if (textureData) ShowPutBack(textureData->GetFile(), textureData->GetPath());
    // What killed exports of texture data left goes also when this one has none.
    if (!textureData)
        YRT::ReplacementFile::RemoveAbandoned(YRT::Platform::ResolveLinks(TextureDataPath(path).c_str()));
    // A text that is only read back for the binary form names no images: the conversion reads them itself,
    // from where they are now, and fails when they cannot be read whole.
    const std::string textureFile =
        textureData && options_.ascii ? textureData->GetPath() : YRT::XInfo::kNoTextureFile;
    stream << "|YRT_00" << options_.version << "A#MAYA#" << YRT::GetVersionField8() << "|\n";
    WriteInfo(stream, textureFile);
    WriteDeclarations(stream);
    const bool isComplete = WriteNodes(stream, textureData.get()) && WriteTakes(stream);
    if (isComplete) stream << '\n';
    if (!stream.Close()) {
        const std::string failure = stream.GetFailure();
        ShowError("Could not write output file " + path + (failure.empty() ? "" : ": " + failure));
        return false;
    }
    if (!isComplete) return false;

    if (options_.ascii) return Commit(stream.GetFile(), path, textureData.get());
    // A scene with nothing to export gives a file of no nodes, which is no damage. Takes and curves are
    // only written of nodes that have chunks.
    YRT_TRY(ResaveAsBinary(stream.GetWrittenPath(), path, !nodeTable_.HasChunks(), textureData.get()));
    WarnOfTextOnlyNodes();
    return true;
}

std::unique_ptr<TextureDataFile> ExporterCore::OpenTextureData(const std::string& scenePath) const {
    if (!options_.textures || nodeTable_.GetFileTextures().empty()) return nullptr;
    return std::make_unique<TextureDataFile>(TextureDataPath(scenePath));
}

void ExporterCore::WriteInfo(XFStream& stream, const std::string& textureFile) const {
    const auto writeText = [&](const char* keyword, std::string_view text) {
        stream.WriteLine(keyword, ' ', YRT::InfoText{text});
    };
    const auto orUnknown = [](const std::string& name) { return name.empty() ? "unknown" : name; };
    const auto twoDigits = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };

    MString mayaVersion;
    MGlobal::executeCommand("about -v", mayaVersion);
    const YRT::XDateTime now = YRT::Platform::LocalTime();

    stream.WriteLine("INFO info");
    stream.OpenBlock();
    writeText("user", orUnknown(YRT::Platform::UserName()));
    writeText("host", orUnknown(YRT::Platform::ComputerName()));
    writeText("texture_file", textureFile);
    stream.WriteLine("format_version YRT_00", options_.version, 'A');
    stream.WriteLine("send_bug_reports_to ", YRT::Word{YRT::GetSupportAddress()});
    writeText("application", ("maya" + mayaVersion).asChar());
    writeText("original_file", MFileIO::currentFile().asChar());
    stream.WriteLine("date ", now.day, '/', now.month, '/', now.year);
    stream.WriteLine("time ", now.hour, '.', twoDigits(now.minute), ':', twoDigits(now.second));
    stream.CloseBlock();
}

// A reader skips the chunks of a type that is not declared, so this does not rely on how the nodes were
// collected. Those of two bases are written whether or not they were.
void ExporterCore::WriteDeclarations(XFStream& stream) {
    if (!gDeclaredTypes.newNodeTypes.empty()) {
        for (const MObject& node : SceneNodes()) {
            const NewNodeTypeInfo* type = FindNewNodeTypeInfo(node);
            if (type && (type->base == BaseKind::kNone || type->base == BaseKind::kAnim ||
                         nodeTable_.GetId(node) != 0))
                nodeTable_.usedNewNodeTypes.insert(type);
        }
    }
    WriteCustomNodeTypes(stream, nodeTable_.usedNewNodeTypes);
}

bool ExporterCore::WriteNodes(XFStream& stream, TextureDataFile* textureData) {
    if (options_.textures) YRT_TRY(WriteTextures(stream, textureData));
    if (options_.shaders) YRT_TRY(WriteCustomShaderNodes(stream));
    if (options_.material) YRT_TRY(WriteMaterials(stream));
    {
        const UndeformedScene undeformed;
        YRT_TRY(WriteShapes(stream));
    }
    YRT_TRY(WriteTransforms(stream));
    if (options_.ik) YRT_TRY(WriteIkChains(stream));
    YRT_TRY(WriteDeformers(stream));
    YRT_TRY(WriteCustomNodes(stream));
    if (options_.layers) YRT_TRY(WriteDisplayLayers(stream));
    if (options_.rlayers) YRT_TRY(WriteRenderLayers(stream));
    if (options_.sets) YRT_TRY(WriteObjectSets(stream));
    return true;
}

// Only takes count in frames.
bool ExporterCore::CheckFrameRate() const {
    if (!options_.WritesTakes() || gTakes.empty() || GetFrameRate() != 0) return true;
    ShowError("Unable to export - using an un-supported framerate: " + UnsupportedFrameRate());
    return false;
}

bool ExporterCore::WriteTakes(XFStream& stream) {
    MGlobal::viewFrame(0.0);
    if (!options_.anim) return true;
    if (options_.yrt_new_anims && options_.version < 4) {
        ShowWarning("No animation is written: -yrt_new_anims needs -yrt_version 4 or higher");
        return true;
    }
    const auto write = options_.yrt_new_anims ? WriteAnimationTake : WriteAnimCycle;
    // A copy: a change of time runs the scene's expressions, which may add a take.
    for (const TakeInfo& take : std::vector(gTakes)) YRT_TRY(write(stream, take));
    return true;
}

void ExporterCore::WarnOfTextOnlyNodes() const {
    std::set<std::string_view> headers;
    for (const NewNodeTypeInfo* type : nodeTable_.usedNewNodeTypes) {
        if (!IsLibraryChunkName(type->header)) headers.insert(type->header);
    }
    if (const std::size_t count = nodeTable_.CountChunks(headers))
        ShowWarning("The binary form cannot hold nodes of NewNode types: " + std::to_string(count) +
                    " left out");
}

}  // namespace YRTExport
