#pragma once

#include <array>
#include <vector>

#include "exporter/Animation/AnimatedAttrs.h"
#include "exporter/Animation/Bindings.h"
#include "exporter/Animation/Curves.h"

namespace YRTExport {

class XFStream;

/// One frame of an attribute. Values with fewer numbers leave the rest 0.
using Sample = std::array<double, 4>;

/// The samples of an attribute. Most never change, and those take the room of one.
class SampleTrack {
public:
    void Append(const Sample& sample);

    /// One for each frame, or a single one when all were equal.
    const std::vector<Sample>& Samples() const { return samples_; }

private:
    std::vector<Sample> samples_;
    std::size_t frames_ = 0;
};

/// What a take holds of one attribute.
struct AnimatedAttr {
    struct Curve {
        TimeCurve curve;
        int component, index;
    };

    int CountStreams() const { return (track.Samples().empty() ? 0 : 1) + (curves.empty() ? 0 : 1); }

    const AnimatedAttrInfo* info = nullptr;
    bool isSampled = false;
    std::vector<BoundPlug> plugs;  ///< only when the samples are read from them
    SampleTrack track;
    std::vector<Curve> curves;
};

/// The animation of one node during one take.
class AnimatedNode {
public:
    /// Finds the plugs and reads the curves of the streams that are asked for.
    AnimatedNode(const MObject& node, Streams streams);

    /// True when sampling would add nothing and there is nothing to write.
    bool IsEmpty() const { return attributes_.empty(); }

    /// Samples the current frame. An attribute that cannot be read loses all its samples, with a warning.
    /// False when the pose of a transform cannot be read.
    bool SampleFrame();

    unsigned CountStreamedAttributes() const;
    /// The ANIM_NODE block; nothing when no attribute has a stream.
    void WriteAnimNode(XFStream& stream) const;

private:
    void AddAttribute(const AnimatedAttrInfo& info, unsigned streams);

    MObject node_;
    std::vector<AnimatedAttr> attributes_;
    bool needsPose_ = false;
    bool needsExportScale_ = false;
};

}  // namespace YRTExport
