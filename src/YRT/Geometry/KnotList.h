#pragma once

#include <YRT/IO/Fields.h>

namespace YRT {

/// A knot vector as its count and then one line of all the knots.
struct KnotList : InlineList {
    static void Write(TextWriter& out, const XFloatArray& knots) {
        out << knots.size() << "\n\t\t";
        for (std::size_t i = 0; i < knots.size(); ++i) out << (i == 0 ? "" : " ") << knots[i];
    }
};

}  // namespace YRT
