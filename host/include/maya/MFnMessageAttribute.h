#pragma once

#include <maya/MFnAttribute.h>

/// An attribute that has connections but no value.
class MFnMessageAttribute : public MFnAttribute {
    M_FUNCTION_SET(MFnMessageAttribute, MFn::kMessageAttribute);

    MObject create(const MString& name, const MString& brief, MStatus* status = nullptr);
};
