#pragma once

#include <maya/MFnNumericData.h>

#include "host/Graph/Attribute.h"
#include "host/Graph/Error.h"

namespace host {

struct NumericType {
    MFnNumericData::Type type;
    AttributeKind kind;
    size_t count;
};

inline constexpr NumericType kNumericTypes[] = {
    {MFnNumericData::kBoolean, AttributeKind::kBool, 1},
    {MFnNumericData::kShort, AttributeKind::kShort, 1},
    {MFnNumericData::k2Short, AttributeKind::kShort, 2},
    {MFnNumericData::k3Short, AttributeKind::kShort, 3},
    {MFnNumericData::kInt, AttributeKind::kInt, 1},
    {MFnNumericData::k2Int, AttributeKind::kInt, 2},
    {MFnNumericData::k3Int, AttributeKind::kInt, 3},
    {MFnNumericData::kFloat, AttributeKind::kFloat, 1},
    {MFnNumericData::k2Float, AttributeKind::kFloat, 2},
    {MFnNumericData::k3Float, AttributeKind::kFloat, 3},
    {MFnNumericData::kDouble, AttributeKind::kDouble, 1},
    {MFnNumericData::k2Double, AttributeKind::kDouble, 2},
    {MFnNumericData::k3Double, AttributeKind::kDouble, 3},
};

inline const NumericType& DescribeNumericType(MFnNumericData::Type type) {
    for (const NumericType& row : kNumericTypes) {
        if (row.type == type) return row;
    }
    throw Error("Expected a numeric type");
}

}  // namespace host
