#pragma once

#include <maya/MFnAttribute.h>

/// An angle, a distance or a time.
class MFnUnitAttribute : public MFnAttribute {
    M_FUNCTION_SET(MFnUnitAttribute, MFn::kUnitAttribute);

    enum Type { kInvalid, kAngle, kDistance, kTime, kLast };

    MObject create(const MString& name, const MString& brief, Type type, double initial = 0,
                   MStatus* status = nullptr);

    Type unitType(MStatus* status = nullptr) const;
};
