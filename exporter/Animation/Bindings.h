#pragma once

#include <maya/MPlug.h>

#include <vector>

namespace YRTExport {

struct AnimatedAttrInfo;

/// A plug that holds one number of an animated attribute, and which number that is.
struct BoundPlug {
    static constexpr int kNone = -1;

    MPlug plug;
    int component = kNone;  ///< of a vector or a colour
    int index = kNone;      ///< in an array
};

/// The plugs of an attribute; of an array of compounds, only the connected ones. None when the node lacks the
/// attribute, which is shown as an error unless it is a plain number.
std::vector<BoundPlug> BindPlugs(const MObject& node, const AnimatedAttrInfo& attribute);

}  // namespace YRTExport
