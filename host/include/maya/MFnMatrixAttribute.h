#pragma once

#include <maya/MFnAttribute.h>

/// A matrix, at first the identity. The stand-in keeps doubles for either type.
class MFnMatrixAttribute : public MFnAttribute {
    M_FUNCTION_SET(MFnMatrixAttribute, MFn::kMatrixAttribute);

    enum Type { kFloat, kDouble };

    MObject create(const MString& name, const MString& brief, Type type = kDouble, MStatus* status = nullptr);
};
