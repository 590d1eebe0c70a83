#pragma once

// What each kind of extra attribute becomes in Maya.

#include <YRT/Core/ExtraAttribute.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

namespace YRT::Importer {

/// One kind of value, for an attribute that holds one of them or an array. Neither function shows a failure.
struct AttributeKind {
    XExtraAttribute::Type single;
    XExtraAttribute::Type array;
    bool isNumeric;
    /// Makes a Maya attribute that belongs to no node yet.
    MObject (*create)(const MString& name, MStatus* status);
    /// Gives the plug the value of one element. Null for a kind without values.
    MStatus (*write)(MPlug& plug, const XExtraAttribute& attribute, std::uint32_t index);
};

/// Null for the kinds that are not imported: int4, the arrays of int4 and float4, and unknown ones.
const AttributeKind* FindAttributeKind(std::int32_t type);

}  // namespace YRT::Importer
