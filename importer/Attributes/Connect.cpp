// The connections of an extra attribute.

#include <YRT/Core/ExtraAttribute.h>

#include "importer/Attributes/ExtraAttributes.h"
#include "importer/HostGraph.h"

namespace YRT::Importer {

// A file may record a connection at both its ends, and a builder may have made it already.
void ConnectExtraAttribute(const XBase& node, const XExtraAttribute& attribute) {
    const XModel& model = *node.GetModel();
    const MString name = attribute.GetName();
    const auto own = [&](std::uint32_t element) {
        return attribute.IsArray() ? ElementName(name, element) : name;
    };

    const std::vector<std::uint32_t> elements = attribute.GetConnectedElements();
    for (const std::uint32_t element : elements) {
        if (const XAttributeConnection* const input = attribute.GetInput(element))
            ConnectOnce(model.FindNode(input->node), &node, input->attribute.c_str(), own(element));
    }
    for (const std::uint32_t element : elements) {
        for (std::uint32_t n = 0; n < attribute.GetNumOutputs(element); ++n) {
            const XAttributeConnection& output = *attribute.GetOutput(element, n);
            ConnectOnce(&node, model.FindNode(output.node), own(element), output.attribute.c_str());
        }
    }
}

}  // namespace YRT::Importer
