#pragma once

namespace YRT {

struct XRgba {
    float r = 0, g = 0, b = 0, a = 0;

    friend constexpr bool operator==(const XRgba&, const XRgba&) = default;
};

}  // namespace YRT
