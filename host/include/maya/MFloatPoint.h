#pragma once

#include <maya/MFloatVector.h>

class MFloatPoint {
public:
    float x = 0, y = 0, z = 0, w = 1;

    MFloatPoint() = default;
    MFloatPoint(float xx, float yy, float zz = 0, float ww = 1) : x(xx), y(yy), z(zz), w(ww) {}
    MFloatPoint(const MFloatVector& v) : x(v.x), y(v.y), z(v.z) {}

    MStatus setCast(const MPoint& point);

    float& operator[](unsigned i) { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    float operator[](unsigned i) const { return i == 0 ? x : i == 1 ? y : i == 2 ? z : w; }
    MFloatVector operator-(const MFloatPoint& other) const { return {x - other.x, y - other.y, z - other.z}; }
    bool operator==(const MFloatPoint&) const = default;
};
