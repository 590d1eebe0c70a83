#pragma once

#include <maya/MPlug.h>
#include <maya/detail/Array.h>

class MPlugArray : public host::Array<MPlug> {
public:
    using Array::Array;
};
