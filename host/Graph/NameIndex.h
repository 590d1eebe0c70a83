#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "host/Graph/Node.h"

namespace host {

/// Letters, digits and "_", and no digit first: anything else becomes "_".
std::string LegalName(std::string_view name);

/// Finds nodes by name, and keeps names unique. Only DAG nodes that are not siblings may share one.
class NameIndex {
public:
    /// The nodes of one name, by their serial.
    using Namesakes = std::map<size_t, Node*>;

    /// Gives a node the name, or the nearest that is free; see `Rename`.
    void Assign(Node& node, std::string_view wanted);
    void Release(Node& node);

    /// Called as a named node gains or loses a parent. It is renamed when a new sibling has its name.
    void Enter(const Node& parent, Node& child);
    void Leave(const Node& parent, const Node& child) { children_.erase({&parent, child.Name()}); }

    const Namesakes& Find(const std::string& name) const;
    Node* FindChild(const Node& parent, std::string_view name) const;

private:
    using ChildKey = std::pair<const Node*, std::string_view>;
    /// Keeps "arm7" next to "arm8": large scenes are numbered names, met mostly in order, and scattering
    /// those would make every lookup miss the processor's cache.
    struct Hash {
        size_t operator()(std::string_view name) const;
        size_t operator()(const ChildKey& key) const;
    };

    /// Numbers after one stem that were found taken, so that a thousand namesakes do not each count from 1.
    struct TakenRun {
        uint64_t first = 0;
        uint64_t end = 0;
        std::set<uint64_t> freed;
    };
    /// The serial of the parent, or `kWholeScene`; and the stem.
    using RunKey = std::pair<size_t, std::string>;
    static constexpr size_t kWholeScene = static_cast<size_t>(-1);

    bool IsTaken(const Node& node, const std::string& name, size_t scope) const;
    std::string Numbered(const Node& node, const std::string& stem, uint64_t first, size_t scope);

    std::unordered_map<std::string, Namesakes, Hash> byName_;
    std::unordered_map<ChildKey, Node*, Hash> children_;
    std::map<RunKey, TakenRun> runs_;
};

}  // namespace host
