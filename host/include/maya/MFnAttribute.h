#pragma once

#include <maya/MFnBase.h>
#include <maya/MString.h>

/// Any attribute. Names are checked when it is added to a node; an empty short name never clashes.
class MFnAttribute : public MFnBase {
    M_FUNCTION_SET(MFnAttribute, MFn::kAttribute);

    MString name(MStatus* status = nullptr) const;
    MString shortName(MStatus* status = nullptr) const;

    bool isKeyable(MStatus* status = nullptr) const;

    /// These fail once a node has the attribute.
    MStatus setArray(bool state);
    MStatus setKeyable(bool state);
    MStatus setReadable(bool state);
    MStatus setWritable(bool state);
    MStatus setStorable(bool state);
};
