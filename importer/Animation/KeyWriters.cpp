#include "importer/Animation/KeyWriters.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>
#include <maya/MFnUnitAttribute.h>
#include <maya/MTime.h>

#include <array>
#include <vector>

#include "importer/Animation/EulerPath.h"
#include "importer/HostGraph.h"
#include "importer/Lookup.h"
#include "importer/MelCommand.h"
#include "importer/Status.h"

namespace YRT::Importer {
namespace {

constexpr unsigned kNumAxes = 3;

double InUiTime(double seconds) { return MTime(seconds, MTime::kSeconds).as(MTime::uiUnit()); }

bool IsDestination(const MPlug& plug) { return !SourceOf(plug).isNull(); }

/// One number of a node, ready to take keys.
class KeyedPlug {
public:
    KeyedPlug(const MPlug& plug, double secondsPerFrame)
        : node_(CommandName(plug.node())), attribute_(plug.partialName()), secondsPerFrame_(secondsPerFrame) {
        MStatus isUnit;
        const MFnUnitAttribute unit(plug.attribute(), &isUnit);
        if (isUnit) unit_ = unit.unitType();
        const MPlug driver = SourceOf(plug);
        takesKeys_ = driver.isNull() || driver.node().hasFn(MFn::kAnimCurve);
    }

    /// False when something other than a curve, such as a constraint, drives it.
    bool TakesKeys() const { return takesKeys_; }

    /// The value is as files hold it: in radians, centimetres or frames.
    MStatus Set(float frame, double value) const {
        return SetKey(node_, attribute_, frame * secondsPerFrame_, InUiUnits(value));
    }

private:
    double InUiUnits(double value) const {
        switch (unit_) {
            case MFnUnitAttribute::kAngle: return MAngle::internalToUI(value);
            case MFnUnitAttribute::kDistance: return MDistance::internalToUI(value);
            case MFnUnitAttribute::kTime: return InUiTime(value * secondsPerFrame_);
            default: return value;
        }
    }

    MString node_;
    MString attribute_;
    double secondsPerFrame_;
    MFnUnitAttribute::Type unit_ = MFnUnitAttribute::kInvalid;
    bool takesKeys_ = true;
};

using KeyedPlugs = std::vector<KeyedPlug>;
using KeyComponents = std::array<double, 4>;

/// Three children, and more up to `limit` if there are any. None of a compound that is driven as a whole.
MStatus FindKeyedChildren(const MObject& node, const char* attribute, unsigned limit, double secondsPerFrame,
                          KeyedPlugs& children) {
    MPlug compound;
    IMPORT_TRY(FindPlug(node, attribute, compound));
    for (unsigned i = 0; i < limit; ++i) {
        MStatus status;
        const MPlug child = compound.child(i, &status);
        if (status) children.emplace_back(child, secondsPerFrame);
        if (!status && i < kNumAxes) return status;
    }
    if (IsDestination(compound)) children.clear();
    return MS::kSuccess;
}

/// Hands the keys in order to `split`, and sets each component on its plug.
template <class List, class Split>
MStatus SetComponentKeys(const List& list, const KeyedPlugs& plugs, Split split) {
    for (std::uint32_t key = 0; key < list.GetNumKeys(); ++key) {
        float frame = 0;
        typename List::ValueType value;
        list.GetKey(key, frame, value);
        const KeyComponents components = split(value);
        for (std::size_t i = 0; i < plugs.size(); ++i) {
            if (plugs[i].TakesKeys()) plugs[i].Set(frame, components[i]);
        }
    }
    return MS::kSuccess;
}

/// A curve of the file can have keyed the order to any number.
MEulerRotation::RotationOrder RotationOrderOf(const MObject& transform) {
    int order = MEulerRotation::kXYZ;
    if (MPlug plug; FindPlug(transform, "rotateOrder", plug)) plug.getValue(order);
    const bool isKnown = order >= MEulerRotation::kXYZ && order <= MEulerRotation::kZYX;
    return isKnown ? static_cast<MEulerRotation::RotationOrder>(order) : MEulerRotation::kXYZ;
}

KeyComponents SplitVector(const XVec3& v) { return {v.x, v.y, v.z}; }

}  // namespace

MStatus SetKey(const MString& node, const MString& attribute, double seconds, double value) {
    return MelCommand("setKeyframe")
        .Flag("-itt", "spline")
        .Flag("-ott", "spline")
        .Flag("-v", value)
        .Flag("-at", attribute)
        .Flag("-t", InUiTime(seconds))
        .Add(node)
        .Run();
}

MStatus SetFloatKeys(const YRU::YRUFloatKeyFrames& list, const MObject& node, const char* attribute,
                     double secondsPerFrame) {
    MPlug plug;
    IMPORT_TRY(FindPlug(node, attribute, plug));
    if (IsDestination(plug)) return MS::kSuccess;

    const KeyedPlug keyed(plug, secondsPerFrame);
    for (std::uint32_t key = 0; key < list.GetNumKeys(); ++key) {
        float frame = 0, value = 0;
        list.GetKey(key, frame, value);
        IMPORT_CHECK(keyed.Set(frame, value));
    }
    return MS::kSuccess;
}

MStatus SetVectorKeys(const YRU::YRUVector3KeyFrames& list, const MObject& node, const char* compound,
                      double secondsPerFrame) {
    KeyedPlugs plugs;
    IMPORT_TRY(FindKeyedChildren(node, compound, kNumAxes, secondsPerFrame, plugs));
    return SetComponentKeys(list, plugs, SplitVector);
}

MStatus SetVectorKeysXYZ(const YRU::YRUVector3KeyFrames& list, const MObject& node, const char* x,
                         const char* y, const char* z, double secondsPerFrame) {
    KeyedPlugs plugs;
    for (const char* attribute : {x, y, z}) {
        MPlug plug;
        IMPORT_TRY(FindPlug(node, attribute, plug));
        plugs.emplace_back(plug, secondsPerFrame);
    }
    return SetComponentKeys(list, plugs, SplitVector);
}

MStatus SetVector4Keys(const YRU::YRUVector4KeyFrames& list, const MObject& node, const char* compound,
                       double secondsPerFrame) {
    KeyedPlugs plugs;
    IMPORT_TRY(FindKeyedChildren(node, compound, kNumAxes + 1, secondsPerFrame, plugs));
    return SetComponentKeys(list, plugs, [](const XVec4& v) { return KeyComponents{v.x, v.y, v.z, v.w}; });
}

MStatus SetRotationKeys(const YRU::YRUQuaternionKeyFrames& list, const MObject& node, const char* compound,
                        double secondsPerFrame) {
    constexpr int kSynchronizedEuler = 2;
    MPlug interpolation;
    IMPORT_TRY(FindPlug(node, "roi", interpolation));
    interpolation.setValue(kSynchronizedEuler);
    KeyedPlugs plugs;
    IMPORT_TRY(FindKeyedChildren(node, compound, kNumAxes, secondsPerFrame, plugs));

    EulerPath path(RotationOrderOf(node));
    return SetComponentKeys(list, plugs, [&](const XQuat& rotation) {
        const MEulerRotation angles = path.Next(rotation);
        return KeyComponents{angles.x, angles.y, angles.z};
    });
}

}  // namespace YRT::Importer
