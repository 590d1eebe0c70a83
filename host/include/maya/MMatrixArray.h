#pragma once

#include <maya/MMatrix.h>
#include <maya/detail/Array.h>

class MMatrixArray : public host::Array<MMatrix> {
public:
    using Array::Array;
};
