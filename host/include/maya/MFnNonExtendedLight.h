#pragma once

#include <maya/MFnNonAmbientLight.h>

class MFnNonExtendedLight : public MFnNonAmbientLight {
    M_DAG_FUNCTION_SET(MFnNonExtendedLight, MFn::kNonExtendedLight);
};
