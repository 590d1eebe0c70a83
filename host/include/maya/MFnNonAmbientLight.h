#pragma once

#include <maya/MFnLight.h>

class MFnNonAmbientLight : public MFnLight {
    M_DAG_FUNCTION_SET(MFnNonAmbientLight, MFn::kNonAmbientLight);
};
