#include "exporter/Animation/Bindings.h"

#include "exporter/Animation/AnimatedAttrs.h"
#include "exporter/Check.h"
#include "exporter/Plugs.h"
#include "exporter/Writers/Constraints.h"
#include "exporter/Writers/ShapingDeformers.h"

namespace YRTExport {
namespace {

constexpr int kNumComponents = 3;

std::vector<BoundPlug> BindChildren(const MPlug& compound) {
    std::vector<BoundPlug> bound;
    if (compound.numChildren() != kNumComponents) return bound;
    for (int i = 0; i < kNumComponents; ++i) bound.push_back({compound.child(static_cast<unsigned>(i)), i});
    return bound;
}

std::vector<BoundPlug> BindLooseVector(const MObject& node, const std::string& stem) {
    std::vector<BoundPlug> bound;
    for (int i = 0; i < kNumComponents; ++i) {
        MStatus status;
        bound.push_back({FindPlug(node, (stem + "XYZ"[i]).c_str(), &status), i});
        YRT_TRY(status);
    }
    return bound;
}

void BindNextElement(const MPlug& plug, std::vector<BoundPlug>& bound) {
    bound.push_back({plug, BoundPlug::kNone, static_cast<int>(bound.size())});
}

std::vector<BoundPlug> BindDoubleArray(const MPlug& array) {
    std::vector<BoundPlug> bound;
    for (const MPlug& element : Elements(array)) BindNextElement(element, bound);
    return bound;
}

/// The plug whose keys move this one: the attribute that drives it, else the plug itself.
MPlug KeyedPlugOf(const MPlug& plug) {
    const std::vector<MPlug> drivers = ConnectedPlugs(plug, kSources);
    const bool isIndirect = !drivers.empty() && !drivers.front().node().hasFn(MFn::kAnimCurve);
    return isIndirect ? drivers.front() : plug;
}

/// Keys are normally set on an attribute of the constraint's own, which drives the target's weight.
std::vector<BoundPlug> BindTargetWeights(const MObject& constraint) {
    std::vector<BoundPlug> bound;
    for (const ConstraintTarget& target : GetConstraintTargets(constraint))
        BindNextElement(KeyedPlugOf(ChildNamed(target.element, "tw")), bound);
    return bound;
}

std::vector<BoundPlug> BindCompoundArray(const MPlug& array) {
    std::vector<BoundPlug> bound;
    for (const MPlug& element : Elements(array)) {
        for (BoundPlug& child : BindChildren(element)) {
            child.index = static_cast<int>(element.logicalIndex());
            if (child.plug.isConnected()) bound.push_back(std::move(child));
        }
    }
    return bound;
}

/// None while the element does not exist: it has then no value of its own, nor keys. Binding a wrap connects
/// the influence's own attribute to it, and the keys are on that.
std::vector<BoundPlug> BindInfluence(const MObject& wrap, const char* attribute) {
    const MPlug element = ExistingElement(wrap, attribute, WrapInfluenceIndex(wrap));
    if (element.isNull()) return {};
    return {{KeyedPlugOf(element)}};
}

}  // namespace

std::vector<BoundPlug> BindPlugs(const MObject& node, const AnimatedAttrInfo& attribute) {
    using enum AnimatedAttrType;
    if (!attribute.attribute) return {};
    if (attribute.type == kLooseVector) return BindLooseVector(node, attribute.attribute);

    MStatus status;
    const MPlug plug = FindPlug(node, attribute.attribute, &status);
    if (!status && attribute.type == kDouble) return {};
    YRT_TRY(status);
    switch (attribute.type) {
        case kBool:
        case kDouble: return {{plug}};
        case kDoubleArray: return BindDoubleArray(plug);
        case kTargetWeights: return BindTargetWeights(node);
        case kCompoundArray: return BindCompoundArray(plug);
        case kInfluence: return BindInfluence(node, attribute.attribute);
        default: return BindChildren(plug);
    }
}

}  // namespace YRTExport
