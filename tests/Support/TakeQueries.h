#pragma once

// What a loaded take holds, in forms that are easy to compare.

#include <YRT/YRT.h>

#include <sstream>
#include <string>
#include <vector>

/// Null when the take does not animate the node.
inline const YRT::XTakeNode* FindTakeNode(const YRT::XAnimationTake& take, const YRT::XBase& node) {
    for (std::uint32_t i = 0; i < take.GetNumAnimatedNodes(); ++i) {
        if (take.GetAnimatedNode(i)->GetNode() == &node) return take.GetAnimatedNode(i);
    }
    return nullptr;
}

inline const YRT::XTakeAttribute* FindTakeAttribute(const YRT::XAnimationTake& take, const YRT::XBase& node,
                                                    const std::string& name) {
    const YRT::XTakeNode* record = FindTakeNode(take, node);
    for (std::uint32_t i = 0; record && i < record->GetNumAttributes(); ++i) {
        if (record->GetAttribute(i)->GetName() == name) return record->GetAttribute(i);
    }
    return nullptr;
}

/// The numbers of all frames, or those of the pose. Empty when there is neither.
inline std::vector<double> SamplesOf(const YRT::XTakeAttribute* attribute) {
    const YRT::XAnimationStream* stream = attribute ? attribute->GetStream(0) : nullptr;
    if (const auto* sampled = dynamic_cast<const YRT::XSampledStream*>(stream))
        return {sampled->GetSamples().begin(), sampled->GetSamples().end()};
    if (const auto* pose = dynamic_cast<const YRT::XPoseStream*>(stream))
        return {pose->GetValue().begin(), pose->GetValue().end()};
    return {};
}

/// One line for each curve, such as "index 3 component 2: 1=0 3=0.5", or for a plain number just "1=0 3=0.5".
inline std::vector<std::string> CurvesOf(const YRT::XTakeAttribute* attribute) {
    std::vector<std::string> lines;
    const YRT::XAnimationStream* last =
        attribute ? attribute->GetStream(attribute->GetNumStreams() - 1) : nullptr;
    const auto* stream = dynamic_cast<const YRT::XFCurveStream*>(last);
    for (std::uint32_t i = 0; stream && i < stream->GetNumCurves(); ++i) {
        const YRT::XFCurve& curve = *stream->GetCurve(i);
        std::ostringstream line;
        if (curve.GetIndex() >= 0) line << " index " << curve.GetIndex();
        if (curve.GetComponent() >= 0) line << " component " << curve.GetComponent();
        if (line.tellp() > 0) line << ':';
        for (std::uint32_t key = 0; key < curve.GetNumKeys(); ++key)
            line << ' ' << curve.GetKeyTime(key) << '=' << curve.GetKeyValue(key);
        lines.push_back(line.str().erase(0, 1));
    }
    return lines;
}
