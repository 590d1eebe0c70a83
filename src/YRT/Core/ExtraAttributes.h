#pragma once

#include <YRT/Core/ExtraAttribute.h>

#include <memory>
#include <string_view>
#include <vector>

namespace YRT {

/// The extra attributes of one node, in order. Their names need not be unique.
class XExtraAttributes {
public:
    XExtraAttributes() = default;
    /// The copies have no connections.
    XExtraAttributes(const XExtraAttributes& other);
    XExtraAttributes& operator=(const XExtraAttributes&) = delete;

    std::uint32_t GetNumAttributes() const { return static_cast<std::uint32_t>(attributes_.size()); }
    auto begin() const { return attributes_.begin(); }
    auto end() const { return attributes_.end(); }
    /// Replaces the content of `names`.
    void GetNames(XNameArray& names) const;
    /// The first of that name.
    XExtraAttribute* Find(std::string_view name) const;
    XExtraAttribute& Add(std::string name, std::int32_t type);
    void NodeDeath(XModel* model, XNodeId id);

    // The two blocks of a chunk's tail, each read from after its keyword. An empty block is not written,
    // nor is an attribute of unknown kind.
    bool Write(TextWriter& out) const;
    bool Read(TextReader& in);
    bool WriteConnections(TextWriter& out, const XModel& model) const;
    bool ReadConnections(TextReader& in);

    bool DoData(XFileIO& io, const XModel* model);
    std::uint32_t GetDataSize() const;

private:
    std::vector<std::unique_ptr<XExtraAttribute>> attributes_;
};

}  // namespace YRT
