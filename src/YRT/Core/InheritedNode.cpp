#include <YRT/Core/InheritedNode.h>

#include <YRT/Core/Logger.h>
#include <YRT/Core/Model.h>
#include <YRT/Core/TypeRegistry.h>
#include <YRT/IO/FileIO.h>
#include <YRT/IO/TextReader.h>
#include <YRT/IO/TextWriter.h>

namespace YRT {

XFn::Type XInheritedNode::GetTypeId() const { return XChunkHeader::kFirstInheritedNode + index_; }

std::unique_ptr<XBase> XInheritedNode::CreateNode(XModel* model) const {
    // A base type may name another definition, but only an earlier one, so that the chain ends.
    const XInheritedNode* definition = this;
    while (definition->baseType_ >= XChunkHeader::kFirstInheritedNode) {
        const std::uint32_t index = definition->baseType_ & XChunkHeader::kInheritedIndexMask;
        definition = index < definition->index_ ? model->GetInheritedNode(index) : nullptr;
        if (!definition) return nullptr;
    }
    return CreateNodeByType(definition->baseType_, model);
}

bool XInheritedNode::CanBeWrittenAsText() const {
    const IXCreateBase* const base = XTypeRegistry::FindCreator(baseType_);
    return base && *base->GetChunkName() != '\0' && !header_.empty() &&
           std::none_of(header_.begin(), header_.end(), IsSpace) && !IsReservedKeyword(header_);
}

bool XInheritedNode::WriteChunk(TextWriter& out) const {
    if (!CanBeWrittenAsText()) return false;
    out << kKeyword << "\n{\n\tbase_type " << GetChunkName(baseType_) << "\n\theader " << header_ << "\n}\n";
    return out.Good();
}

bool XInheritedNode::ReadChunk(TextReader& in) {
    std::string base;
    if (!in.ReadField("base_type", base)) return false;
    baseType_ = GetTypeFromChunkName(base);
    if (baseType_ == XFn::kBase) return in.Fail("expected a chunk name as base type, found \"" + base + '"');
    if (!in.ReadField("header", header_)) return false;
    if (GetTypeFromChunkName(header_) != XFn::kBase) {
        LogError("The inherited node type cannot use a reserved chunk name");
        return false;
    }
    return in.Expect("}");
}

bool XInheritedNode::DoChunkHeader(XFileIO& io) {
    return io.DoChunkHeader({.type = XChunkHeader::kInheritedDefinition},
                            [this](XFileIO& counter) { return DoData(counter); });
}

bool XInheritedNode::DoData(XFileIO& io) { return io.DoEach(baseType_, header_); }

}  // namespace YRT
