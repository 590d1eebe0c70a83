#pragma once

#include <maya/MFnBase.h>
#include <maya/MPlug.h>
#include <maya/MString.h>

class MPlugArray;

/// Any node: its name, attributes and connections.
class MFnDependencyNode : public MFnBase {
    M_FUNCTION_SET(MFnDependencyNode, MFn::kDependencyNode);

    enum MAttrClass { kLocalDynamicAttr = 1, kNormalAttr, kInvalidAttr };

    MObject create(const MString& type, MStatus* status = nullptr);
    MObject create(const MString& type, const MString& name, MStatus* status = nullptr);

    MString typeName(MStatus* status = nullptr) const;
    MString name(MStatus* status = nullptr) const;
    /// Gives the name that the node got, which is legal and unique. There are no namespaces: asking for one
    /// to be made fails.
    MString setName(const MString& name, bool createNamespace = false, MStatus* status = nullptr);
    /// Maya would take the status for the namespace flag, and leave it unset.
    MString setName(const MString& name, MStatus* status) = delete;
    bool isLocked(MStatus* status = nullptr) const;
    MStatus setLocked(bool locked);

    MStatus addAttribute(const MObject& attribute, MAttrClass attributeClass = kLocalDynamicAttr);

    MPlug findPlug(const MString& name, MStatus* status = nullptr) const;
    /// The connected plugs, in attribute order.
    MStatus getConnections(MPlugArray& plugs) const;
};
