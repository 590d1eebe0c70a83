#pragma once

#include <maya/detail/Vector.h>

class MFloatPoint;
class MPoint;
class MVector;

class MFloatVector : public host::Vector<MFloatVector, float> {
public:
    static constexpr float kTol = 1e-5f;

    MFloatVector() = default;
    MFloatVector(float xx, float yy, float zz = 0) : Vector(xx, yy, zz) {}
    MFloatVector(const float v[3]) : Vector(v[0], v[1], v[2]) {}
    MFloatVector(const MVector& v);
    MFloatVector(const MFloatPoint& point);
    MFloatVector(const MPoint& point);
};
