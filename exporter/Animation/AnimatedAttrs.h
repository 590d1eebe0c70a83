#pragma once

#include <vector>

#include "exporter/Writers/AttrLines.h"

class MObject;

// Which values of each kind of node a take can carry.
namespace YRTExport {

/// The shape of a value, and how its plugs are found from the name of a Maya attribute.
enum class AnimatedAttrType {
    kBool,
    kDouble,
    kColour,         ///< three children; the samples have an alpha of 1 as well
    kVector,         ///< three children
    kLooseVector,    ///< three attributes: the name followed by X, Y and Z
    kQuaternion,     ///< sampled as one, while its curves are those of three angles
    kDoubleArray,    ///< the elements, numbered by position
    kTargetWeights,  ///< what drives the weight of each connected target of a constraint, likewise
    kCompoundArray,  ///< the three children of each element, numbered by logical index
    kInfluence,      ///< a number of an array that a wrap holds per influence: the element of its influence
};

/// The streams that an attribute may have, as bits. `-animTakeOptions` uses the same numbers.
enum Streams : unsigned {
    kSampledStream = 1,
    kCurveStream = 2,
    kBothStreams = kSampledStream | kCurveStream
};

/// What `-animTakeOptions` asks for; samples alone when it is none of the three.
Streams RequestedStreams();

/// Where the samples come from: the plugs, the transform's `BoneSample`, or the camera's function set.
enum class SampleSource {
    kPlugs,
    kTranslation,
    kRotation,
    kScale,
    kAspectRatio,
    kHorizontalView,
    kVerticalView
};

struct AnimatedAttrInfo {
    const char* name;       ///< a property of the library class that reads the node's chunk
    const char* attribute;  ///< null for a value that no attribute holds
    AnimatedAttrType type = AnimatedAttrType::kDouble;
    ScaleBy scale = ScaleBy::kNothing;  ///< as in the node's chunk; curves are never scaled
    Streams streams = kBothStreams;
    SampleSource source = SampleSource::kPlugs;
};

/// In the order of the ATTR blocks. They follow the chunk that the node is written as: a reader takes a name
/// that the chunk's class does not know for a single float.
std::vector<const AnimatedAttrInfo*> AnimatedAttrsOf(const MObject& node);

}  // namespace YRTExport
