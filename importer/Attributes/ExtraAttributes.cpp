#include "importer/Attributes/ExtraAttributes.h"
#include "importer/Console.h"

#include <YRT/Core/ExtraAttributes.h>

#include <string_view>
#include <unordered_set>

#include "importer/Status.h"

namespace YRT::Importer {
namespace {

/// In their order. Of several with one name only the first counts, as in a lookup by name.
std::vector<const XExtraAttribute*> DistinctAttributes(const XBase& node) {
    std::vector<const XExtraAttribute*> distinct;
    if (!node.GetExtraAttributes()) return distinct;
    std::unordered_set<std::string_view> names;
    for (const auto& attribute : *node.GetExtraAttributes()) {
        if (names.insert(attribute->GetName()).second) distinct.push_back(attribute.get());
    }
    return distinct;
}

void CreateExtraAttributes(const XBase& node) {
    for (const XExtraAttribute* attribute : DistinctAttributes(node)) {
        MString why;
        if (const MStatus status = CreateExtraAttribute(node, *attribute, why); status.error()) {
            ShowWarning(MString("Failed to create attributes on node ") + node.GetName() + ": \"" +
                        attribute->GetName() + "\": " + why + " " + status.errorString());
            return;
        }
    }
}

void ConnectExtraAttributes(const XBase& node) {
    for (const XExtraAttribute* attribute : DistinctAttributes(node)) ConnectExtraAttribute(node, *attribute);
}

}  // namespace

MStatus ImportExtraAttributes(ImportContext& context) {
    for (const XBase* node : context.GetModel().GetNodes()) CreateExtraAttributes(*node);
    for (const XBase* node : context.GetModel().GetNodes()) ConnectExtraAttributes(*node);
    return MS::kSuccess;
}

}  // namespace YRT::Importer
