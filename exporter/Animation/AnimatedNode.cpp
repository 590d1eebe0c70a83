// Binding and sampling a node's attributes.

#include "exporter/Animation/AnimatedNode.h"

#include <maya/MFnCamera.h>

#include "exporter/Check.h"
#include "exporter/Nodes.h"
#include "exporter/Writers/BoneSample.h"
#include "exporter/Writers/ExportScale.h"

namespace YRTExport {
namespace {

/// What the attributes of a node share in one frame.
struct NodeFrame {
    const MObject& node;
    BoneSample pose{};
    MFloatVector exportScale{1, 1, 1};
};

std::optional<Sample> SamplePlugs(const AnimatedAttr& attribute, const MFloatVector& exportScale) {
    const MFloatVector factors = ScaleFactors(attribute.info->scale, exportScale);
    Sample sample{};
    for (unsigned i = 0; i < attribute.plugs.size(); ++i) {
        if (!attribute.plugs[i].plug.getValue(sample[i])) return {};
        sample[i] *= factors[i];
    }
    if (attribute.info->type == AnimatedAttrType::kBool) sample[0] = sample[0] != 0;
    if (attribute.info->type == AnimatedAttrType::kColour) sample[3] = 1;
    return sample;
}

std::optional<Sample> SampleCamera(const MObject& node, SampleSource source) {
    MStatus status;
    const MFnCamera camera(node);
    const double value = source == SampleSource::kAspectRatio      ? camera.aspectRatio(&status)
                         : source == SampleSource::kHorizontalView ? camera.horizontalFieldOfView(&status)
                                                                   : camera.verticalFieldOfView(&status);
    if (!status) return {};
    return Sample{value};
}

std::optional<Sample> SampleAttribute(const AnimatedAttr& attribute, const NodeFrame& frame) {
    const auto vector = [](const MVector& v) { return Sample{v.x, v.y, v.z}; };
    const MQuaternion& rotation = frame.pose.rotation;
    switch (attribute.info->source) {
        case SampleSource::kPlugs: return SamplePlugs(attribute, frame.exportScale);
        case SampleSource::kTranslation: return vector(frame.pose.translation);
        case SampleSource::kScale: return vector(frame.pose.scale);
        case SampleSource::kRotation: return Sample{rotation.x, rotation.y, rotation.z, rotation.w};
        default: return SampleCamera(frame.node, attribute.info->source);
    }
}

}  // namespace

void SampleTrack::Append(const Sample& sample) {
    // Samples are compared exactly: a change too small for a float still makes a channel animated.
    if (samples_.size() != 1 || sample != samples_.front()) {
        if (samples_.size() == 1) samples_.resize(frames_, Sample(samples_.front()));
        samples_.push_back(sample);
    }
    ++frames_;
}

AnimatedNode::AnimatedNode(const MObject& node, Streams streams) : node_(node) {
    for (const AnimatedAttrInfo* info : AnimatedAttrsOf(node)) {
        if (const unsigned wanted = info->streams & streams) AddAttribute(*info, wanted);
    }
}

void AnimatedNode::AddAttribute(const AnimatedAttrInfo& info, unsigned streams) {
    const bool readsPlugs = (streams & kSampledStream) && info.source == SampleSource::kPlugs;
    std::vector<BoundPlug> plugs;
    if (readsPlugs || (streams & kCurveStream)) plugs = BindPlugs(node_, info);

    AnimatedAttr attribute;
    attribute.info = &info;
    attribute.isSampled = readsPlugs ? !plugs.empty() : (streams & kSampledStream) != 0;
    if (streams & kCurveStream) {
        for (const BoundPlug& bound : plugs) {
            if (std::optional<TimeCurve> curve = ReadTimeCurve(bound.plug, TimeValues::kInUiUnit))
                attribute.curves.push_back({std::move(*curve), bound.component, bound.index});
        }
    }
    if (readsPlugs) attribute.plugs = std::move(plugs);
    if (attribute.isSampled) {
        needsPose_ |= info.source == SampleSource::kTranslation;
        needsExportScale_ |= info.scale != ScaleBy::kNothing;
    }
    if (attribute.isSampled || !attribute.curves.empty()) attributes_.push_back(std::move(attribute));
}

bool AnimatedNode::SampleFrame() {
    NodeFrame frame{node_};
    if (needsPose_) YRT_TRY(SampleBoneTransform(node_, frame.pose));
    if (needsExportScale_) frame.exportScale = GetExportScale(node_);

    for (AnimatedAttr& attribute : attributes_) {
        if (!attribute.isSampled) continue;
        if (const std::optional<Sample> sample = SampleAttribute(attribute, frame)) {
            attribute.track.Append(*sample);
            continue;
        }
        // A reader expects a sample for every frame.
        ShowWarning("The samples of \"" + std::string(attribute.info->name) + "\" of " + PartialPath(node_) +
                    " are left out: it could not be read at every frame");
        attribute.isSampled = false;
        attribute.track = {};
    }
    return true;
}

}  // namespace YRTExport
