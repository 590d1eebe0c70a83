#pragma once

#include <YRT/Core/Base.h>

#include <memory>
#include <string>

namespace YRT {

/// A file's declaration of a node type that is a class of the library under another chunk keyword.
class XInheritedNode {
public:
    static constexpr const char* kKeyword = "INHERITED_NODE";

    explicit XInheritedNode(std::uint32_t index = 0) : index_(index) {}

    /// The position in the model's list.
    std::uint32_t GetIndex() const { return index_; }
    /// The binary chunk type of its nodes.
    XFn::Type GetTypeId() const;
    /// The chunk keyword of its nodes.
    const std::string& GetHeader() const { return header_; }
    void SetHeader(std::string header) { header_ = std::move(header); }
    XFn::Type GetBaseType() const { return baseType_; }
    void SetBaseType(XFn::Type type) { baseType_ = type; }

    /// A node of the base type that does not refer to the definition yet; null when there can be none.
    std::unique_ptr<XBase> CreateNode(XModel* model) const;

    /// The base type has a chunk name, and the header is one token that the reader leaves free.
    bool CanBeWrittenAsText() const;
    /// The definition that text finds under this one's header: the model's first with it. Null when the
    /// header cannot be written.
    const XInheritedNode* GetReadBackAs() const { return readBackAs_; }
    /// Writes nothing, and gives false, unless CanBeWrittenAsText.
    bool WriteChunk(TextWriter& out) const;
    /// Reads what follows the opening brace.
    bool ReadChunk(TextReader& in);
    bool DoChunkHeader(XFileIO& io);
    bool DoData(XFileIO& io);

private:
    friend class XModel;

    std::uint32_t index_;
    std::string header_;
    XFn::Type baseType_ = XFn::kBase;
    const XInheritedNode* readBackAs_ = nullptr;
};

}  // namespace YRT
