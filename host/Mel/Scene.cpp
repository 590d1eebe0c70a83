#include "host/Mel/Scene.h"

#include <algorithm>

#include "host/Api/Access.h"
#include "host/App/Settings.h"

namespace host::mel {

MSelectionList NamedObjects(const Call& call) {
    MSelectionList items;
    for (const Value& object : call.Objects()) {
        const std::string name = object.ToString();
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
    for (const Value& name : call.Objects()) paths.push_back(PathNamed(name.ToString()));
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
