#pragma once

#include <maya/MColor.h>
#include <maya/detail/Array.h>

class MColorArray : public host::Array<MColor> {
public:
    using Array::append;
    using Array::Array;
    using Array::set;

    MStatus append(float r, float g, float b, float a = 1) { return append(MColor(r, g, b, a)); }
    MStatus set(unsigned index, float r, float g, float b, float a = 1) {
        return set(MColor(r, g, b, a), index);
    }
};
