#pragma once

#include <maya/detail/Array.h>

class MIntArray : public host::Array<int> {
public:
    using Array::Array;
};
