#pragma once

#include <maya/detail/Array.h>

class MDoubleArray : public host::Array<double> {
public:
    using Array::Array;
};
