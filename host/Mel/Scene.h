#pragma once

#include <maya/MSelectionList.h>

#include <string>
#include <vector>

#include "host/Graph/Scene.h"
#include "host/Mel/Command.h"

// Between the objects of a command and the scene. A name that is unknown or ambiguous throws.
namespace host {
struct SetMember;
}

namespace host::mel {

/// The nodes of a name, in which "*" and "?" are wildcards.
std::vector<DagPath> NodesMatching(const std::string& pattern);
/// Appends its name, or a text for each run of its components: "pCubeShape1.f[0:2]".
void SpellMember(const SetMember& member, std::vector<std::string>& texts, bool fullPath = false);

/// What the command names, components and plugs included.
MSelectionList NamedObjects(const Call& call);
/// The same, or the active selection if it names nothing.
MSelectionList ObjectsOrSelection(const Call& call);
/// The path of each item; outside the DAG, its node.
std::vector<DagPath> PathsOf(const MSelectionList& items);
/// The nodes that the command names, or else the selected ones. Throws if there are none.
std::vector<DagPath> TargetsOf(const Call& call);

/// Makes the node the only thing selected, as the commands that create one do.
void SelectOnly(Node& node);
/// The shortest name that means nothing else.
inline std::string UniqueName(Node& node) { return DagPath{&node}.PartialName(); }
/// "pCube1" has "pCubeShape1".
inline std::string ShapeNameFor(std::string transformName) {
    return transformName.insert(transformName.find_last_not_of("0123456789") + 1, "Shape");
}

/// A test of nodes against the types of a repeatable -type flag; without the flag all pass.
class TypeFilter {
public:
    /// Throws for an unknown type.
    explicit TypeFilter(const Call& call);
    bool Accepts(const Node& node) const;

private:
    std::vector<std::string> types_;
};
inline constexpr Flag kTypeFilterFlag{"typ", "type", "s", Flag::kRepeatable};

}  // namespace host::mel
