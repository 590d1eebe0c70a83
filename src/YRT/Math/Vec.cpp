#include <YRT/Math/Vec.h>

#include <cmath>

namespace YRT {

void XVec3::Normalise(const XVec3& v) {
    constexpr float kMinSquaredLength = 0.0001f;
    const float squaredLength = v.x * v.x + v.y * v.y + v.z * v.z;
    if (squaredLength > kMinSquaredLength) {
        const float factor = 1 / std::sqrt(squaredLength);
        *this = {v.x * factor, v.y * factor, v.z * factor};
    }
}

}  // namespace YRT
