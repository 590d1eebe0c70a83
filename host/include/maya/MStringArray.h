#pragma once

#include <maya/MString.h>
#include <maya/detail/Array.h>

class MStringArray : public host::Array<MString> {
public:
    using Array::Array;
};
