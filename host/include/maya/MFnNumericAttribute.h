#pragma once

#include <maya/MFnAttribute.h>
#include <maya/MFnNumericData.h>

/// A number without a unit, or a compound of two or three numbers.
class MFnNumericAttribute : public MFnAttribute {
    M_FUNCTION_SET(MFnNumericAttribute, MFn::kNumericAttribute);

    /// A type of two or three numbers gets children whose names end in 0, 1 and 2.
    MObject create(const MString& name, const MString& brief, MFnNumericData::Type type, double initial = 0,
                   MStatus* status = nullptr);
    /// The children must be numbers of one type that have no parent yet.
    MObject create(const MString& name, const MString& brief, const MObject& child1, const MObject& child2,
                   const MObject& child3 = MObject::kNullObj, MStatus* status = nullptr);
    /// Three floats whose names end in R, G and B.
    MObject createColor(const MString& name, const MString& brief, MStatus* status = nullptr);
    /// Three floats whose names end in X, Y and Z.
    MObject createPoint(const MString& name, const MString& brief, MStatus* status = nullptr);
};
