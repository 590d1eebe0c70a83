// The chunks of the ASCII form.

#include <YRT/Core/Info.h>
#include <YRT/Core/InheritedNode.h>
#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Core/NewNode.h>
#include <YRT/Core/SaveOrder.h>
#include <YRT/Core/TypeRegistry.h>
#include <YRT/IO/FileHeader.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>
#include <YRT/Platform/Platform.h>
#include <utf/Paths.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace YRT {

class XModel::AsciiLoader {
public:
    AsciiLoader(XModel& model, TextReader& in, const std::string& path, bool readAnimCycles)
        : model_(model), in_(in), path_(path), readAnimCycles_(readAnimCycles) {}

    int ReadChunks() {
        while (in_.SkipSpace()) {
            keyword_ = in_.Token();
            name_.clear();
            if (!in_.SkipSpace() && !in_.Failed() && !IsKnownKeyword()) {
                // What a cut inside the next chunk's keyword leaves.
                LogWarning("\"%s\" ends in a word that begins no chunk: %s", path_.c_str(), keyword_.c_str());
                return kSuccess;
            }
            name_ = in_.Token();
            SanitiseName(name_);
            in_.SetChunk(keyword_, name_);
            if (in_.Failed() || !ReadChunk()) return Report();
        }
        return in_.Failed() ? Report() : kSuccess;
    }

private:
    bool IsKnownKeyword() const {
        return IsReservedKeyword(keyword_) || model_.FindInheritedNode(keyword_) ||
               model_.FindNewNodeType(keyword_);
    }

    bool ReadChunk() {
        if (std::unique_ptr<XBase> node = CreateNodeByChunkName(keyword_, &model_)) {
            if (!node->HasFn(XFn::kAnimCycle)) return ReadNode(std::move(node));
            return readAnimCycles_ ? ReadAnimCycle(std::move(node)) : SkipUnknownChunk();
        }
        if (keyword_ == XInfo::kKeyword) return ReadInfo();
        if (keyword_ == XNewNodeType::kKeyword) return ReadDefinition(&XModel::AddNewNodeType);
        if (keyword_ == XInheritedNode::kKeyword) return ReadDefinition(&XModel::AddInheritedNode);

        std::unique_ptr<XBase> node;
        if (const XInheritedNode* inherited = model_.FindInheritedNode(keyword_)) {
            node = inherited->CreateNode(&model_);
            if (node) node->inherited_ = inherited;
        } else if (const XNewNodeType* custom = model_.FindNewNodeType(keyword_)) {
            node = custom->CreateNode(&model_);
        }
        return node ? ReadNode(std::move(node)) : SkipUnknownChunk();
    }

    bool ReadNode(std::unique_ptr<XBase> node) {
        const std::size_t instancesBefore = model_.instances_.size();
        node->name_ = name_;
        if (!node->Read(in_)) {
            model_.DiscardInstancesFrom(instancesBefore);
            return false;
        }
        model_.Adopt(std::move(node));
        return true;
    }

    // A cycle has no id line and no tail: it reads all that follows its opening brace.
    bool ReadAnimCycle(std::unique_ptr<XBase> cycle) {
        in_.Token();
        cycle->name_ = name_;
        if (!cycle->ReadChunk(in_)) return false;
        model_.Adopt(std::move(cycle));
        return true;
    }

    // A definition has no name, so its opening brace has been taken for one.
    template <class Definition>
    bool ReadDefinition(const Definition& (XModel::*add)(Definition)) {
        in_.SetChunk(keyword_, {});
        Definition definition;
        if (!definition.ReadChunk(in_)) return false;
        (model_.*add)(std::move(definition));
        return true;
    }

    bool ReadInfo() {
        model_.info_.reset();
        auto info = std::make_unique<XInfo>();
        if (!info->ReadChunk(in_)) return false;
        model_.info_ = std::move(info);
        // One scene has one image list: further INFO chunks cannot pile up copies of it.
        if (model_.info_->GetTextureFile() != XInfo::kNoTextureFile && !hasTextureData_) {
            hasTextureData_ = FindTextureData(model_.info_->GetTextureFile());
        }
        return true;
    }

    // Scenes get moved and renamed, so after the stored path come two guesses beside the scene file. A file
    // that is there but cannot be read whole ends the search: what it gave is its scene's, and another file
    // would add a second list to it. Its error has been logged, and the scene reads on.
    bool FindTextureData(const std::string& stored) {
        const auto loads = [this](const std::string& path) {
            return model_.LoadTextureData(path) == kSuccess ||
                   Platform::KindOfFile(path.c_str()) != Platform::FileKind::kMissing;
        };
        if (loads(stored)) return true;

        if (std::string sibling = path_; sibling.size() > 3) {
            sibling[sibling.size() - 2] = 't';
            if (loads(sibling)) return true;
        }
        constexpr const char* kSeparators = "/\\";
        const std::size_t folderEnd = path_.find_last_of(kSeparators);
        if (folderEnd == std::string::npos) return false;
        return loads(path_.substr(0, folderEnd + 1) + stored.substr(stored.find_last_of(kSeparators) + 1));
    }

    bool SkipUnknownChunk() {
        if (in_.Good())
            LogWarning("Dumping Unknown Chunk: header: %s name: %s", keyword_.c_str(), name_.c_str());
        if (in_.Token() != "{") {
            LogError("Missing Bracket '{' after chunk name");
            return false;
        }
        return in_.SkipBlock(true);
    }

    int Report() {
        const std::string problem = in_.Failed() ? ": " + in_.GetProblem() : "";
        LogError("Could not read chunk %s %s at line %s of \"%s\"%s", keyword_.c_str(), name_.c_str(),
                 std::to_string(in_.CountLines()).c_str(), path_.c_str(), problem.c_str());
        return kReadWriteError;
    }

    XModel& model_;
    TextReader& in_;
    const std::string& path_;
    const bool readAnimCycles_;
    bool hasTextureData_ = false;
    std::string keyword_;
    std::string name_;
};

int XModel::LoadAsciiFile(const std::string& path, bool readAnimCycles) {
    std::ifstream stream(utf::PathOf(path), std::ios::binary);
    if (!stream) {
        LogError("file \"%s\" failed to open: %s", path.c_str(), std::strerror(errno));
        return kCannotOpen;
    }
    return LoadAscii(stream, path, readAnimCycles);
}

int XModel::LoadAscii(std::istream& stream, const std::string& path, bool readAnimCycles) {
    TextReader in(stream);
    const std::string_view first = in.Token();
    // A header that the system could not read is not one of another format.
    if (in.Failed()) {
        LogError("Could not read the header of \"%s\": %s", path.c_str(), in.GetProblem().c_str());
        return kReadWriteError;
    }
    FileHeader header{fileVersion_, 0};
    const int result = CheckFileHeader(first, path, header);
    fileVersion_ = header.version;
    if (result != kSuccess) return result;
    if (header.form != FileHeader::kAscii) {
        LogError("File is \"%s\" is not an ascii yrt file", path.c_str());
        return kNotThisFormat;
    }
    if (!in.Good()) {
        LogError("\"%s\" ends in its header line", path.c_str());
        return kCannotOpen;
    }
    const std::size_t nodesBefore = CountNodesAndCycles();
    return WarnIfNoNodes(AsciiLoader(*this, in, path, readAnimCycles).ReadChunks(), nodesBefore, path);
}

int XModel::SaveAscii(std::ostream& stream) const {
    TextWriter out(stream);
    return SaveAscii(out) == kSuccess && stream.flush() ? kSuccess : kReadWriteError;
}

int XModel::SaveAscii(TextWriter& out) const {
    out << FileHeader::Text(FileHeader::kAscii) << '\n';
    if (info_) info_->WriteChunk(out);
    for (const auto& entry : newNodeTypes_) entry.second->WriteChunk(out);
    for (const auto& definition : inherited_) definition->WriteChunk(out);

    const auto report = [](const XBase& node) {
        LogError("Could not write the chunk of %s", node.GetName());
        return kReadWriteError;
    };
    for (const XBase* node : NodesInSaveOrder(*this)) {
        if (node->id_ != 0 && !node->Write(out)) return report(*node);
    }
    if (saveFlags_.IsSet(kSaveAnimCycles)) {
        for (const auto& cycle : animCycles_) {
            if (!cycle->WriteChunk(out)) return report(*cycle);
        }
    }
    return out.Flush() ? kSuccess : kReadWriteError;
}

}  // namespace YRT
