#pragma once

#include <cstddef>
#include <cstdint>

using short2 = short[2];
using short3 = short[3];
using int2 = int[2];
using int3 = int[3];
using float2 = float[2];
using float3 = float[3];
using double2 = double[2];
using double3 = double[3];
using MInt64 = std::int64_t;

/// The coordinate system in which a value is given or wanted.
class MSpace {
public:
    enum Space {
        kInvalid,
        kTransform,
        kPreTransform,
        kPostTransform,
        kWorld,
        kLast,
        kObject = kPreTransform
    };
};
