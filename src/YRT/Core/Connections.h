#pragma once

#include <YRT/Core/Fn.h>

#include <list>
#include <map>
#include <string>
#include <vector>

namespace YRT {

class XFileIO;

/// The other end of a connection of an extra attribute.
struct XAttributeConnection {
    XNodeId node = 0;
    std::uint32_t element = 0;  ///< of this attribute; 0 when it is no array
    std::string attribute;      ///< on the other node

    bool DoData(XFileIO& io);
};

/// The inputs or the outputs of one attribute, in the order they were added and indexed by element.
class ConnectionList {
public:
    std::size_t Count(std::uint32_t element) const;
    /// The element's record number `n`, or null.
    const XAttributeConnection* Find(std::uint32_t element, std::size_t n) const;
    void AppendElements(std::vector<std::uint32_t>& elements) const;

    void Add(XAttributeConnection connection);
    bool RemoveFirst(std::uint32_t element);
    void RemoveNode(XNodeId node);

    std::size_t Size() const { return records_.size(); }
    /// Moves `count` records, without the count itself.
    bool DoRecords(XFileIO& io, std::size_t count);

private:
    using Records = std::list<XAttributeConnection>;

    Records records_;
    std::map<std::uint32_t, std::vector<Records::iterator>> byElement_;
};

}  // namespace YRT
