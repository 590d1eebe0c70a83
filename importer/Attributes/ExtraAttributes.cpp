#include "importer/Attributes/ExtraAttributes.h"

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

MStatus CreateExtraAttributes(ImportContext&, const XBase& node) {
    for (const XExtraAttribute* attribute : DistinctAttributes(node))
        IMPORT_TRY(CreateExtraAttribute(node, *attribute));
    return MS::kSuccess;
}

void ConnectExtraAttributes(const XBase& node) {
    for (const XExtraAttribute* attribute : DistinctAttributes(node)) ConnectExtraAttribute(node, *attribute);
}

}  // namespace

MStatus ImportExtraAttributes(ImportContext& context) {
    IMPORT_TRY(BuildEach<XBase>(context, CreateExtraAttributes, "Failed to create attributes on node "));
    for (const XBase* node : context.GetModel().GetNodes()) ConnectExtraAttributes(*node);
    return MS::kSuccess;
}

}  // namespace YRT::Importer
