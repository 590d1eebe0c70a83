#include "host/Mel/Scene.h"

#include <algorithm>

#include "host/Api/Access.h"
#include "host/App/Settings.h"
#include "host/Nodes/Component.h"
#include "host/Nodes/Geometry.h"
#include "host/Nodes/Sets/Sets.h"

namespace host::mel {
namespace {

bool IsPattern(std::string_view name) {
    return name.find_first_of("*?") != name.npos && name.find('.') == name.npos;
}

/// Whether all of the name is matched: '*' stands for any run of characters, '?' for any one.
bool Matches(std::string_view pattern, std::string_view name) {
    // On a mismatch, the last star takes one character more.
    std::size_t p = 0, n = 0, star = pattern.npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p, ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != pattern.npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

/// The command's objects, with the names that a pattern matches in its place.
std::vector<std::string> ExpandedNames(const Call& call) {
    std::vector<std::string> names;
    for (const Value& object : call.Objects()) {
        const std::string name = object.ToString();
        const std::vector<DagPath> matches = IsPattern(name) ? NodesMatching(name) : std::vector<DagPath>();
        if (matches.empty()) names.push_back(name);
        for (const DagPath& path : matches) names.push_back(path.PartialName());
    }
    return names;
}

}  // namespace

std::vector<DagPath> NodesMatching(const std::string& pattern) {
    if (!IsPattern(pattern)) return MatchName(pattern, kMany);
    std::vector<DagPath> paths;
    for (Node* node : AllNodes()) {
        if (Matches(pattern, node->Name())) paths.push_back({node});
    }
    return paths;
}

void SpellMember(const SetMember& member, std::vector<std::string>& texts, bool fullPath) {
    const std::string name =
        fullPath && member.path.node->IsDag() ? member.path.FullName() : member.path.PartialName();
    if (!member.component) return texts.push_back(name);
    const std::string stem = name + '.';
    for (const std::string& component : SpellComponent(*member.path.node, *member.component))
        texts.push_back(stem + component);
}

MSelectionList NamedObjects(const Call& call) {
    MSelectionList items;
    for (const std::string& name : ExpandedNames(call)) {
        if (items.add(ToMString(name))) continue;
        const bool ambiguous = MatchName(name.substr(0, name.find('.'))).size() > 1;
        throw Error((ambiguous ? "More than one object matches name: " : "No object matches name: ") + name);
    }
    return items;
}

MSelectionList ObjectsOrSelection(const Call& call) {
    return call.Objects().empty() ? ActiveSelection() : NamedObjects(call);
}

std::vector<DagPath> PathsOf(const MSelectionList& items) {
    std::vector<DagPath> paths;
    for (unsigned i = 0; i < items.length(); ++i) {
        MDagPath path;
        MObject node;
        if (items.getDagPath(i, path)) {
            paths.push_back(PathOf(path));
        } else if (items.getDependNode(i, node)) {
            paths.push_back({&NodeOf(node)});
        }
    }
    return paths;
}

std::vector<DagPath> TargetsOf(const Call& call) {
    std::vector<DagPath> paths;
    for (const std::string& name : ExpandedNames(call)) paths.push_back(PathNamed(name));
    if (paths.empty()) paths = PathsOf(ActiveSelection());
    if (paths.empty()) throw Error("No object is named or selected.");
    return paths;
}

void SelectOnly(Node& node) {
    MSelectionList items;
    items.add(ToObject(node));
    Select(items);
}

TypeFilter::TypeFilter(const Call& call) {
    for (const Value& type : call.Values("type")) {
        types_.push_back(type.ToString());
        if (!FindNodeType(types_.back())) throw Error("Unknown object type: " + types_.back());
    }
}

bool TypeFilter::Accepts(const Node& node) const {
    const auto isA = [&](const std::string& type) { return node.Type().IsA(type); };
    return types_.empty() || std::any_of(types_.begin(), types_.end(), isA);
}

}  // namespace host::mel
