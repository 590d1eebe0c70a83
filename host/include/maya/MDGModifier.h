#pragma once

#include <maya/MFnDependencyNode.h>

#include <functional>
#include <vector>

/// A list of changes to the graph. None is made before `doIt`.
class MDGModifier {
public:
    virtual ~MDGModifier() = default;

    /// Plugs that can never be connected fail here; a destination that is taken fails in `doIt`.
    MStatus connect(const MPlug& source, const MPlug& destination);
    MStatus addAttribute(const MObject& node, const MObject& attribute,
                         MFnDependencyNode::MAttrClass attributeClass = MFnDependencyNode::kLocalDynamicAttr);
    MStatus deleteNode(const MObject& node);
    MStatus commandToExecute(const MString& command);

    /// Makes the changes asked for since the last call, in order. The first that fails ends the list.
    MStatus doIt();

private:
    std::vector<std::function<void()>> steps_;
};
