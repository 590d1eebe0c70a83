#include <maya/MDGModifier.h>
#include <maya/MGlobal.h>

#include <utility>

#include "host/Api/Call.h"
#include "host/Graph/Connections.h"

using namespace host;

// Each step keeps handles and resolves them again when it runs: an earlier step may have deleted the node.

MStatus MDGModifier::connect(const MPlug& source, const MPlug& destination) {
    return Attempt(HOST_CALL, [&] {
        CheckConnectable(PlugOf(source), PlugOf(destination));
        steps_.push_back([=] { Connect(PlugOf(source), PlugOf(destination)); });
    });
}

MStatus MDGModifier::addAttribute(const MObject& node, const MObject& attribute,
                                  MFnDependencyNode::MAttrClass attributeClass) {
    return Attempt(HOST_CALL, [&] {
        CheckAddedAttributeClass(attributeClass);
        NodeOf(node);
        steps_.push_back(
            [node, added = SharedOf<Attribute>(attribute)] { NodeOf(node).AddAttribute(added); });
    });
}

MStatus MDGModifier::deleteNode(const MObject& node) {
    return Attempt(HOST_CALL, [&] {
        NodeOf(node);
        steps_.push_back([=] { DeleteNode(NodeOf(node)); });
    });
}

MStatus MDGModifier::commandToExecute(const MString& command) {
    return Attempt(HOST_CALL, [&] {
        steps_.push_back([=] {
            const MStatus status = MGlobal::executeCommand(command);
            if (!status) throw Error("A modifier's command failed", status.statusCode());
        });
    });
}

MStatus MDGModifier::doIt() {
    const auto steps = std::exchange(steps_, {});
    return Attempt(HOST_CALL, [&] {
        for (const auto& step : steps) step();
    });
}
