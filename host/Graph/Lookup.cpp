// From names to nodes and plugs, and from paths to their names.

#include "host/Graph/Error.h"
#include "host/Graph/Scene.h"
#include "host/Graph/SceneState.h"

namespace host {
namespace {

using Steps = std::vector<std::string>;

Steps SplitPath(std::string_view path) {
    Steps steps;
    for (size_t bar; (bar = path.find('|')) != path.npos; path.remove_prefix(bar + 1)) {
        steps.emplace_back(path.substr(0, bar));
    }
    steps.emplace_back(path);
    return steps;
}

/// Follows the steps after `from` downwards; null when one is missing.
DagPath Descend(DagPath path, const Steps& steps, size_t from) {
    for (size_t i = from + 1; path && i < steps.size(); ++i) {
        Node* child = State().names.FindChild(*path.node, steps[i]);
        path = child ? path.Child(*child) : DagPath{};
    }
    return path;
}

/// Whether the steps before `from` name the nodes above the path.
bool LiesBelow(DagPath path, const Steps& steps, size_t from) {
    for (size_t i = from; i-- > 0;) {
        path = path.Parent();
        if (!path || path.node == &World() || path.node->Name() != steps[i]) return false;
    }
    return true;
}

/// Roughly how many paths end in a name.
size_t Commonness(const std::string& name) {
    const NameIndex::Namesakes& namesakes = State().names.Find(name);
    return namesakes.empty() ? 0 : namesakes.size() * namesakes.begin()->second->InstanceCount();
}

/// Visits the paths that end in these steps until `visit` returns false. The search starts from the rarest
/// name, so that a name used all over the scene costs nothing.
template <class Visit>
void ForEachMatch(const Steps& steps, const Visit& visit) {
    if (steps.size() > 1 && steps[0].empty()) {
        if (const DagPath path = Descend({&World()}, steps, 0)) visit(path);
        return;
    }
    const auto isRarer = [](const std::string& a, const std::string& b) {
        return Commonness(a) < Commonness(b);
    };
    const size_t rarest = std::min_element(steps.begin(), steps.end(), isRarer) - steps.begin();
    for (const auto& [serial, node] : State().names.Find(steps[rarest])) {
        for (DagPath start{node}; start.instance < node->InstanceCount(); ++start.instance) {
            const DagPath path = LiesBelow(start, steps, rarest) ? Descend(start, steps, rarest) : DagPath{};
            if (path && !visit(path)) return;
        }
    }
}

}  // namespace

std::vector<DagPath> MatchName(std::string_view name, size_t limit) {
    std::vector<DagPath> matches;
    ForEachMatch(SplitPath(name), [&](const DagPath& path) {
        matches.push_back(path);
        return matches.size() < limit;
    });
    return matches;
}

DagPath PathNamed(std::string_view name) {
    DagPath first;
    ForEachMatch(SplitPath(name), [&](const DagPath& path) {
        if (!first) first = path;
        if (path.node != first.node) throw Error("More than one object matches name: " + std::string(name));
        return true;
    });
    if (!first) throw Error("No object matches name: " + std::string(name));
    return first;
}

Plug PlugNamed(std::string_view name) {
    const size_t dot = name.find('.');
    if (dot == name.npos) throw Error("Expected node.attribute, found " + std::string(name));
    const DagPath path = PathNamed(name.substr(0, dot));
    const std::string_view attribute = name.substr(dot + 1);
    if (const Plug plug = FindPlug(*path.node, attribute)) return plug.ForInstance(path.instance);
    const DagPath shape = ShapeOf(path);
    if (const Plug plug = shape ? FindPlug(*shape.node, attribute) : Plug{})
        return plug.ForInstance(shape.instance);
    throw Error("No object matches name: " + std::string(name));
}

std::string DagPath::FullName() const {
    if (!node->IsDag()) return node->Name();
    std::vector<const Node*> upwards;
    for (DagPath path = *this; path.node != &World(); path = path.Parent()) upwards.push_back(path.node);
    std::string name;
    for (auto step = upwards.rbegin(); step != upwards.rend(); ++step) (name += '|') += (*step)->Name();
    return name;
}

std::string DagPath::PartialName() const {
    if (node == &World()) return {};
    std::string name = node->Name();
    for (DagPath above = Parent(); above && MatchName(name).size() > 1; above = above.Parent()) {
        name.insert(0, above.node == &World() ? "|" : above.node->Name() + "|");
    }
    return name;
}

}  // namespace host
