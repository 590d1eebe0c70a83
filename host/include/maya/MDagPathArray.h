#pragma once

#include <maya/MDagPath.h>
#include <maya/detail/Array.h>

class MDagPathArray : public host::Array<MDagPath> {
public:
    using Array::Array;
};
