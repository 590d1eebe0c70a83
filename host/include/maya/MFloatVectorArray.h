#pragma once

#include <maya/MFloatVector.h>
#include <maya/detail/Array.h>

class MFloatVectorArray : public host::Array<MFloatVector> {
public:
    using Array::Array;
};
