#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>

#include "host/Api/Call.h"
#include "host/Graph/Connections.h"

using namespace host;

MObject MFnDependencyNode::create(const MString& type, MStatus* status) {
    return create(type, MString(), status);
}

MObject MFnDependencyNode::create(const MString& type, const MString& name, MStatus* status) {
    return Answer(HOST_CALL, status,
                  [&] { return CreateAndAttach(*this, View(type), MObject(), View(name)); });
}

MString MFnDependencyNode::typeName(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToMString(NodeOf(*this).Type().Name()); });
}

MString MFnDependencyNode::name(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToMString(NodeOf(*this).Name()); });
}

MString MFnDependencyNode::setName(const MString& name, bool createNamespace, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        Node& node = NodeOf(*this);
        if (createNamespace && View(name).find(':') != std::string_view::npos) {
            throw Error("Namespaces are not supported: " + std::string(View(name)), MS::kNotImplemented);
        }
        Rename(node, View(name));
        return ToMString(node.Name());
    });
}

bool MFnDependencyNode::isLocked(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return NodeOf(*this).locked; });
}

MStatus MFnDependencyNode::setLocked(bool locked) {
    return Attempt(HOST_CALL, [&] { NodeOf(*this).locked = locked; });
}

MStatus MFnDependencyNode::addAttribute(const MObject& attribute, MAttrClass attributeClass) {
    return Attempt(HOST_CALL, [&] {
        CheckAddedAttributeClass(attributeClass);
        NodeOf(*this).AddAttribute(SharedOf<Attribute>(attribute));
    });
}

MPlug MFnDependencyNode::findPlug(const MString& name, MStatus* status) const {
    // Plug-ins probe for plugs all the time, so a miss is not worth an exception.
    MPlug plug = Answer(HOST_CALL, status, [&] { return ToPlug(FindPlug(NodeOf(*this), View(name))); });
    if (status && *status && !Access::Unwrap(plug)) *status = MS::kInvalidParameter;
    return plug;
}

MStatus MFnDependencyNode::getConnections(MPlugArray& plugs) const {
    plugs.clear();
    return Attempt(HOST_CALL, [&] {
        for (const auto& [key, link] : Links(NodeOf(*this))) plugs.append(ToPlug(link.plug));
    });
}
