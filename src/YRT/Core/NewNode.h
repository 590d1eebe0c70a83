#pragma once

#include <YRT/Core/Base.h>

#include <memory>
#include <string>

namespace YRT {

/// A file's declaration of a node type that the library has no class for. Its nodes are proxies.
class XNewNodeType {
public:
    static constexpr const char* kKeyword = "NEW_NODE";

    /// The class that its nodes behave as. Binary files can hold other codes, which make no nodes.
    enum BaseKind : std::int32_t {
        kNone,
        kMaterial,
        kObject,
        kLight,
        kTransform,
        kEmitter,
        kField,
        kDeformer = 8,
        kAnim,
        kHwShader,
    };
    using Creator = std::unique_ptr<XBase> (*)(XModel* model, const XNewNodeType* definition);

    BaseKind GetBaseKind() const { return baseKind_; }
    void SetBaseKind(BaseKind kind) { baseKind_ = kind; }
    /// The node type in the application that wrote the file.
    const char* GetTypeName() const { return typeName_.c_str(); }
    void SetTypeName(std::string name) { typeName_ = std::move(name); }
    /// The chunk keyword of its nodes.
    const char* GetHeader() const { return header_.c_str(); }
    void SetHeader(std::string header) { header_ = std::move(header); }
    /// Lets a program make its own nodes in place of the proxies.
    void SetCreator(Creator creator) { creator_ = creator; }

    /// A node that the model does not hold yet; null for a base kind without a proxy class.
    std::unique_ptr<XBase> CreateNode(XModel* model) const;

    bool WriteChunk(TextWriter& out) const;
    /// Reads what follows the opening brace.
    bool ReadChunk(TextReader& in);
    bool DoChunkHeader(XFileIO& io);
    bool DoData(XFileIO& io);

private:
    BaseKind baseKind_ = kNone;
    std::string typeName_;
    std::string header_;
    Creator creator_ = nullptr;
};

}  // namespace YRT
