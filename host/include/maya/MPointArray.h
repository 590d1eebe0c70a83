#pragma once

#include <maya/MPoint.h>
#include <maya/detail/Array.h>

class MPointArray : public host::Array<MPoint> {
public:
    using Array::append;
    using Array::Array;
    using Array::set;

    MStatus append(double x, double y, double z = 0, double w = 1) { return append(MPoint(x, y, z, w)); }
    MStatus set(unsigned index, double x, double y, double z = 0, double w = 1) {
        return set(MPoint(x, y, z, w), index);
    }
};
