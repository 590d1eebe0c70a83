// Load and Save, and the image list that two kinds of file share.

#include <YRT/Core/ImageData.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Core/TypeRegistry.h>
#include <YRT/IO/FileHeader.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/ReplacementFile.h>
#include <YRT/IO/TextWriter.h>
#include <YRT/Platform/Platform.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <limits>
#include <new>

namespace YRT {
namespace {

/// Runs a step that gives a ResultCode, turning what it throws (it can run out of memory) into one.
template <class Step>
int Guarded(const char* action, const std::string& path, Step step) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        // Its own words name no cause a user would know.
        LogError("Could not %s \"%s\": there is not enough memory", action, path.c_str());
        return kReadWriteError;
    } catch (const std::exception& error) {
        LogError("Could not %s \"%s\": %s", action, path.c_str(), error.what());
        return kReadWriteError;
    }
}

}  // namespace

int XModel::Load(const std::string& path, bool readAnimCycles) {
    LogInfo("loading \"%s\"", path.c_str());
    bool readerRan = false;
    const int result = Guarded("load", path, [&]() -> int {
        const std::string extension = ExtensionOf(path);
        if (extension == "yrt" || extension == "ylt") return LoadSceneFile(path, readAnimCycles, readerRan);
        readerRan = ReadWithFileReader(path, this);
        return readerRan ? kSuccess : kNotThisFormat;
    });
    if (!readerRan) return result;

    return Guarded("load", path, [&] {
        UpdateBoneMatrices();
        return result;
    });
}

int XModel::LoadSceneFile(const std::string& path, bool readAnimCycles, bool& readerRan) {
    FilePtr file = Platform::OpenFile(path.c_str(), "rb");
    if (!file) return kCannotOpen;
    char start[FileHeader::kSize];
    const std::size_t length = std::fread(start, 1, sizeof start, file.get());
    file.reset();

    FileHeader header{fileVersion_, 0};
    const int result = CheckFileHeader({start, length}, path, header);
    fileVersion_ = header.version;
    if (result != kSuccess) return result;

    readerRan = true;
    return header.form == FileHeader::kAscii ? LoadAsciiFile(path, readAnimCycles)
                                             : LoadBin(path, readAnimCycles);
}

// A file cut right after its header, or after its INFO chunk, reads without a fault.
int XModel::WarnIfNoNodes(int result, std::size_t nodesBefore, const std::string& path) const {
    if (result == kSuccess && CountNodesAndCycles() == nodesBefore)
        LogWarning("\"%s\" holds no nodes", path.c_str());
    return result;
}

int XModel::Save(const std::string& path) {
    return Guarded("save", path, [&]() -> int {
        ReplacementFile file(path.c_str());
        if (const int result = Save(file); result != kSuccess) return result;
        if (file.Commit()) {
            if (!file.GetCaveat().empty())
                LogWarning("Replaced \"%s\", but %s", path.c_str(), file.GetCaveat().c_str());
            return kSuccess;
        }
        if (file.GetLeftAt().empty()) {
            LogError("Could not replace \"%s\": %s", path.c_str(), file.GetFailure().c_str());
        } else {
            LogError("Could not replace \"%s\": %s; its earlier file could not be put back and is at \"%s\"",
                     path.c_str(), file.GetFailure().c_str(), file.GetLeftAt().c_str());
        }
        return kReadWriteError;
    });
}

int XModel::Save(ReplacementFile& file) {
    fileVersion_ = kFileVersion;
    const std::string& path = file.GetWrittenPath();
    return Guarded("save", path, [&]() -> int {
        if (!file.Get()) {
            LogError("Could not create \"%s\": %s", path.c_str(), std::strerror(file.GetOpenError()));
            return kCannotOpen;
        }
        int result = kSuccess;
        std::string failure;
        if (saveFlags_.IsSet(kSaveAscii)) {
            Platform::UseTextLineEnds(file.Get());
            TextWriter out(file.Get());
            result = SaveAscii(out);
            failure = out.GetFailure();
        } else {
            XFileIO io(file.Get(), false);
            result = SaveBin(io);
            failure = io.GetFailure();
        }
        if (result == kSuccess && file.Close()) return kSuccess;
        // The system may only find out when the file is synced or closed.
        if (failure.empty() && result == kSuccess) failure = file.GetFailure();
        LogError("Could not write \"%s\"%s", path.c_str(), failure.empty() ? "" : (": " + failure).c_str());
        return kReadWriteError;
    });
}

int XModel::LoadTextureData(const std::string& path) {
    if (path.empty()) return kCannotOpen;
    // The path may come from a file, and opening a pipe would wait for ever.
    const bool isFile = Platform::KindOfFile(path.c_str()) == Platform::FileKind::kRegular;
    const FilePtr file = isFile ? Platform::OpenFile(path.c_str(), "rb") : nullptr;
    if (!file) {
        if (isFile) {
            LogError("Could not open texture file \"%s\": %s", path.c_str(), std::strerror(errno));
        } else {
            LogWarning("texture file not found \"%s\"", path.c_str());
        }
        return kReadWriteError;
    }
    return Guarded("load", path, [&]() -> int {
        XFileIO io(file.get(), true);
        const std::size_t before = images_.size();
        if (ReadImages(io) != kSuccess) {
            const std::string& reason = io.GetFailure();
            LogError("Could not read texture file \"%s\" whole: %s; %s whole images of it are kept",
                     path.c_str(), reason.empty() ? "it is cut short" : reason.c_str(),
                     std::to_string(images_.size() - before).c_str());
            return kReadWriteError;
        }
        // Nothing follows the list, so bytes after it are images that its count leaves out.
        if (io.Remaining() != 0) {
            LogWarning(
                "Texture file \"%s\" should end after its %s images, at byte %s, but holds %s bytes more, "
                "which are not read",
                path.c_str(), std::to_string(images_.size() - before).c_str(),
                std::to_string(io.Tell()).c_str(), std::to_string(io.Remaining()).c_str());
        }
        return kSuccess;
    });
}

int XModel::ReadImages(XFileIO& io) {
    std::uint16_t count = 0;
    if (!io.DoData(count)) return kReadWriteError;
    for (unsigned read = 0; read != count; ++read) {
        const std::uint64_t start = io.Tell();
        XImageData image;
        if (!image.Read(io)) {
            LogError("Could not read image %u of %u, which starts at byte %s", read + 1, unsigned{count},
                     std::to_string(start).c_str());
            return kReadWriteError;
        }
        AddImage(std::move(image));
    }
    return kSuccess;
}

int XModel::WriteImages(XFileIO& io) const {
    if (images_.size() > std::numeric_limits<std::uint16_t>::max()) {
        LogError("The binary form cannot hold %u images", GetNumImages());
        return kCannotOpen;
    }
    auto count = static_cast<std::uint16_t>(images_.size());
    const bool written = io.DoData(count) && std::all_of(images_.begin(), images_.end(),
                                                         [&](const auto& image) { return image->Write(io); });
    return written ? kSuccess : kCannotOpen;
}

}  // namespace YRT
