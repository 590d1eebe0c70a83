#pragma once

#include <maya/MVector.h>
#include <maya/detail/Array.h>

class MVectorArray : public host::Array<MVector> {
public:
    using Array::Array;
};
