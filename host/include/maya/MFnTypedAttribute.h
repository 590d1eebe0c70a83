#pragma once

#include <maya/MFnAttribute.h>
#include <maya/MFnData.h>

/// An attribute that holds data.
class MFnTypedAttribute : public MFnAttribute {
    M_FUNCTION_SET(MFnTypedAttribute, MFn::kTypedAttribute);

    MObject create(const MString& name, const MString& brief, MFnData::Type type,
                   const MObject& initial = MObject::kNullObj, MStatus* status = nullptr);
};
