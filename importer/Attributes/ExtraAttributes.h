#pragma once

#include <maya/MObject.h>
#include <maya/MString.h>

#include <string>

#include "importer/Context.h"

namespace YRT {
class XExtraAttribute;
}

namespace YRT::Importer {

/// The step that gives every Maya node the extra attributes of its library node, and then, once all exist,
/// connects them. The first attribute of a node that fails costs a warning that names it and says why, and
/// the node's later attributes.
MStatus ImportExtraAttributes(ImportContext& context);

/// Sets the value on the Maya node's attribute of that name, which is added if there is none. A kind that is
/// not imported is passed over. Shows its failure, and says in `why` which step failed.
MStatus CreateExtraAttribute(const XBase& node, const XExtraAttribute& attribute, MString& why);

/// Makes the input and every output of each element. A connection that exists, or whose other node is not in
/// the file or was not built, is passed over; one that cannot be made does not stop the others.
void ConnectExtraAttribute(const XBase& node, const XExtraAttribute& attribute);

/// Adds a keyable float of that name to the Maya node. Shows its failure.
MStatus AddFloatAttribute(const MObject& node, const MString& name);

inline MString ElementName(const MString& array, std::uint32_t index) {
    return array + "[" + std::to_string(index).c_str() + "]";
}

}  // namespace YRT::Importer
