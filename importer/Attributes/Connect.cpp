// The connections of an extra attribute.

#include <YRT/Core/ExtraAttribute.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlugArray.h>

#include "importer/Attributes/ExtraAttributes.h"
#include "importer/HostGraph.h"
#include "importer/Lookup.h"

namespace YRT::Importer {
namespace {

struct ConnectionEnd {
    const XBase* node;
    std::string attribute;

    /// Null when the node was not built or has no such attribute.
    MPlug FindPlug() const {
        MStatus status;
        MFnDependencyNode fn;
        return fn.setObject(GetHostObject(node)) ? fn.findPlug(attribute.c_str(), &status) : MPlug();
    }
};

bool IsDrivenBy(const MPlug& destination, const MPlug& source) {
    MPlugArray sources;
    return !destination.isNull() && destination.connectedTo(sources, true, false) && sources[0] == source;
}

/// A file may record a connection at both its ends, and a builder may have made it already.
void ConnectOnce(const ConnectionEnd& from, const ConnectionEnd& to) {
    if (IsDrivenBy(to.FindPlug(), from.FindPlug())) return;
    ConnectNodeAttributes(from.node, to.node, from.attribute.c_str(), to.attribute.c_str());
}

}  // namespace

void ConnectExtraAttribute(const XBase& node, const XExtraAttribute& attribute) {
    const auto ownEnd = [&](std::uint32_t element) {
        const std::string name = attribute.GetName();
        return ConnectionEnd{&node, attribute.IsArray() ? ElementName(name, element) : name};
    };
    const auto otherEnd = [&](const XAttributeConnection* connection) {
        return ConnectionEnd{node.GetModel()->FindNode(connection->node), connection->attribute};
    };

    const std::vector<std::uint32_t> elements = attribute.GetConnectedElements();
    for (const std::uint32_t element : elements) {
        if (attribute.HasInput(element)) ConnectOnce(otherEnd(attribute.GetInput(element)), ownEnd(element));
    }
    for (const std::uint32_t element : elements) {
        for (std::uint32_t n = 0; n < attribute.GetNumOutputs(element); ++n)
            ConnectOnce(ownEnd(element), otherEnd(attribute.GetOutput(element, n)));
    }
}

}  // namespace YRT::Importer
