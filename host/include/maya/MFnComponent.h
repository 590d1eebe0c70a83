#pragma once

#include <maya/MFnBase.h>

/// Some points or faces of a shape.
class MFnComponent : public MFnBase {
    M_FUNCTION_SET(MFnComponent, MFn::kComponent);

    int elementCount(MStatus* status = nullptr) const;
};
