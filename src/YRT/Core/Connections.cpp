#include <YRT/Core/Connections.h>

#include <YRT/IO/FileIO.h>

namespace YRT {

bool XAttributeConnection::DoData(XFileIO& io) { return io.DoEach(node, element, attribute); }

std::size_t ConnectionList::Count(std::uint32_t element) const {
    const auto found = byElement_.find(element);
    return found == byElement_.end() ? 0 : found->second.size();
}

const XAttributeConnection* ConnectionList::Find(std::uint32_t element, std::size_t n) const {
    const auto found = byElement_.find(element);
    return found != byElement_.end() && n < found->second.size() ? &*found->second[n] : nullptr;
}

void ConnectionList::AppendElements(std::vector<std::uint32_t>& elements) const {
    for (const auto& entry : byElement_) elements.push_back(entry.first);
}

void ConnectionList::Add(XAttributeConnection connection) {
    const auto added = records_.insert(records_.end(), std::move(connection));
    byElement_[added->element].push_back(added);
}

bool ConnectionList::RemoveFirst(std::uint32_t element) {
    const auto found = byElement_.find(element);
    if (found == byElement_.end()) return false;
    records_.erase(found->second.front());
    found->second.erase(found->second.begin());
    if (found->second.empty()) byElement_.erase(found);
    return true;
}

void ConnectionList::RemoveNode(XNodeId node) {
    if (records_.remove_if([node](const XAttributeConnection& record) { return record.node == node; }) == 0)
        return;
    byElement_.clear();
    for (auto record = records_.begin(); record != records_.end(); ++record)
        byElement_[record->element].push_back(record);
}

bool ConnectionList::DoRecords(XFileIO& io, std::size_t count) {
    if (io.IsWriting()) {
        return std::all_of(records_.begin(), records_.end(),
                           [&io](XAttributeConnection& record) { return record.DoData(io); });
    }
    for (; count != 0; --count) {
        XAttributeConnection record;
        if (!record.DoData(io)) return false;
        Add(std::move(record));
    }
    return true;
}

}  // namespace YRT
