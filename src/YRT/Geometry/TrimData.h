#pragma once

#include <YRT/Core/Arrays.h>

namespace YRT {

class TextReader;
class TextWriter;
class XFileIO;

/// One curve of a boundary, given twice: in the surface's parameter space and in its local space.
struct XTrimCurve {
    struct Parametric {
        XFloatArray cvsU;
        XFloatArray cvsV;  ///< a binary file may hold fewer than of u; the missing ones are 0
        XFloatArray knots;
        std::int32_t degree = 0;
    };
    struct Local {
        XVec3Array cvs;
        XFloatArray knots;
        std::int32_t degree = 0;
    };

    Parametric parametric;
    Local local;
};

enum class XTrimBoundaryType : std::uint32_t { kInner, kOuter, kSegment, kClosedSegment };

struct XTrimBoundary {
    qvtl::vector<XTrimCurve> curves;
    XTrimBoundaryType type = XTrimBoundaryType::kInner;
};

struct XTrimRegion {
    qvtl::vector<XTrimBoundary> boundaries;
};

/// The regions that are left of a trimmed surface.
struct XTrimData {
    bool Read(TextReader& in);
    bool Write(TextWriter& out) const;
    bool DoData(XFileIO& io);
    std::uint32_t GetDataSize() const;

    qvtl::vector<XTrimRegion> regions;
};

}  // namespace YRT
