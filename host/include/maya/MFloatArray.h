#pragma once

#include <maya/detail/Array.h>

class MFloatArray : public host::Array<float> {
public:
    using Array::Array;
};
