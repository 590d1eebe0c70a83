#pragma once

#include <YRT/Math/Quat.h>
#include <YRT/Math/Vec.h>

namespace YRT {

/// One pose of a bone, the identity by default.
struct XBoneTransform {
    XQuat rotation;
    XVec3 translate;
    XVec3 scale{1, 1, 1};

    friend constexpr bool operator==(const XBoneTransform&, const XBoneTransform&) = default;
};

}  // namespace YRT
