// The ANIM_NODE block of a take.

#include <algorithm>

#include "exporter/Animation/AnimatedNode.h"
#include "exporter/SceneNodeTable.h"
#include "exporter/XFStream.h"

namespace YRTExport {
namespace {

unsigned ElementsPerSample(AnimatedAttrType type) {
    using enum AnimatedAttrType;
    if (type == kColour || type == kQuaternion) return 4;
    return type == kVector || type == kLooseVector || type == kCompoundArray ? 3 : 1;
}

void WriteSampledStream(XFStream& stream, const std::vector<Sample>& samples, unsigned elements) {
    stream.WriteLine(samples.size() == 1 ? "POSE_KEY" : "SAMPLED_KEYS");
    stream.OpenBlock();
    for (const Sample& sample : samples) {
        stream.WriteIndent();
        for (unsigned i = 0; i < elements; ++i) stream << sample[i] << (i + 1 < elements ? ' ' : '\n');
    }
    stream.CloseBlock();
}

void WriteAnimCurve(XFStream& stream, const AnimatedAttr::Curve& bound) {
    stream.WriteLine("ANIM_CURVE ");
    stream.OpenBlock();
    stream.WriteLine("interpolation BEZIER_2D");
    stream.WriteLine("num_keys ", bound.curve.keys.size());
    stream.WriteLine("pre_infinity ", InfinityTypeName(bound.curve.preInfinity));
    stream.WriteLine("post_infinity ", InfinityTypeName(bound.curve.postInfinity));
    stream.WriteInt("component", bound.component);
    stream.WriteInt("index", bound.index);
    // Stored files hold Maya's tangents times the frame rate here, not the positions of handles.
    const float rate = static_cast<float>(MTime(1, MTime::kSeconds).as(MTime::uiUnit()));
    for (const CurveKey& key : bound.curve.keys) {
        stream.WriteLine(key.time, ' ', key.value, ' ', key.inX * rate, ' ', key.inY * rate, ' ',
                         key.outX * rate, ' ', key.outY * rate);
    }
    stream.CloseBlock();
}

void WriteCurveStream(XFStream& stream, const std::vector<AnimatedAttr::Curve>& curves) {
    stream.WriteLine("FCURVE_STREAM");
    stream.OpenBlock();
    stream.WriteLine("num_fcurves ", curves.size());
    for (const AnimatedAttr::Curve& curve : curves) WriteAnimCurve(stream, curve);
    stream.CloseBlock();
}

void WriteAnimatedAttr(XFStream& stream, const AnimatedAttr& attribute) {
    const unsigned elements = ElementsPerSample(attribute.info->type);
    stream.WriteLine("ATTR ", attribute.info->name);
    stream.OpenBlock();
    stream.WriteInt("num_streams", attribute.CountStreams());
    stream.WriteLine("elements_per_sample ", elements);
    if (!attribute.track.Samples().empty()) WriteSampledStream(stream, attribute.track.Samples(), elements);
    if (!attribute.curves.empty()) WriteCurveStream(stream, attribute.curves);
    stream.CloseBlock();
}

bool HasStreams(const AnimatedAttr& attribute) { return attribute.CountStreams() > 0; }

}  // namespace

unsigned AnimatedNode::CountStreamedAttributes() const {
    return static_cast<unsigned>(std::count_if(attributes_.begin(), attributes_.end(), HasStreams));
}

void AnimatedNode::WriteAnimNode(XFStream& stream) const {
    const unsigned count = CountStreamedAttributes();
    if (count == 0) return;
    stream.WriteInt("ANIM_NODE", GetSceneNodeTable()->GetId(node_));
    stream.OpenBlock();
    stream.WriteLine("num_animated_attrs ", count);
    stream.WriteInt("num_animated_attrs_user", 0);
    for (const AnimatedAttr& attribute : attributes_) {
        if (HasStreams(attribute)) WriteAnimatedAttr(stream, attribute);
    }
    stream.CloseBlock();
}

}  // namespace YRTExport
