// The constraint commands: targets first, then the constrained transform or, to edit it, its constraint.

#include <span>
#include <utility>

#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Mel/Command.h"
#include "host/Mel/Scene.h"
#include "host/Mel/Units.h"
#include "host/Nodes/Deformers/Deformer.h"
#include "host/Nodes/Rows.h"

namespace host::mel {
namespace {

/// An attribute that is connected, and the one into which.
using Wiring = std::pair<const char*, const char*>;

/// From the constrained node to the constraint: what a kind reads of the node that it moves. Those that
/// the node or the kind lacks, such as a joint's orientation on a transform, are left out.
using Inputs = std::span<const Wiring>;

constexpr Wiring kPivotInputs[] = {{"rotatePivot", "constraintRotatePivot"},
                                   {"rotatePivotTranslate", "constraintRotateTranslate"}};
constexpr Wiring kAimInputs[] = {{"translate", "constraintTranslate"},
                                 {"rotatePivot", "constraintRotatePivot"},
                                 {"rotatePivotTranslate", "constraintRotateTranslate"},
                                 {"rotateOrder", "constraintRotateOrder"},
                                 {"jointOrient", "constraintJointOrient"}};
constexpr Wiring kOrientInputs[] = {{"rotateOrder", "constraintRotateOrder"},
                                    {"jointOrient", "constraintJointOrient"},
                                    {"inverseScale", "inverseScale"}};
constexpr Wiring kParentInputs[] = {{"rotateOrder", "constraintRotateOrder"},
                                    {"rotatePivot", "constraintRotatePivot"},
                                    {"rotatePivotTranslate", "constraintRotateTranslate"},
                                    {"jointOrient", "constraintJointOrient"}};

struct ConstraintKind {
    const char* type;
    MFn::Type constrains;
    MFn::Type targets[3];  ///< The unused ones are `kInvalid`.
    Wiring outputs[2];     ///< From the constraint to the constrained node. The unused one is null.
    Inputs inputs = {};
};

constexpr Wiring kDrivesTranslate{"constraintTranslate", "translate"};
constexpr Wiring kDrivesRotate{"constraintRotate", "rotate"};

// clang-format off
constexpr ConstraintKind
    kAimKind{"aimConstraint", MFn::kTransform, {MFn::kTransform}, {kDrivesRotate}, kAimInputs},
    kGeometryKind{"geometryConstraint", MFn::kTransform, {MFn::kMesh, MFn::kNurbsSurface, MFn::kNurbsCurve},
                  {{"constraintGeometry", "geometry"}}},
    kNormalKind{"normalConstraint", MFn::kTransform, {MFn::kMesh, MFn::kNurbsSurface}, {kDrivesRotate}},
    kOrientKind{"orientConstraint", MFn::kTransform, {MFn::kTransform}, {kDrivesRotate}, kOrientInputs},
    kParentKind{"parentConstraint", MFn::kTransform, {MFn::kTransform}, {kDrivesTranslate, kDrivesRotate},
                kParentInputs},
    kPointKind{"pointConstraint", MFn::kTransform, {MFn::kTransform}, {kDrivesTranslate}, kPivotInputs},
    kPoleVectorKind{"poleVectorConstraint", MFn::kIkHandle, {MFn::kTransform},
                    {{"constraintTranslate", "poleVector"}}},
    kScaleKind{"scaleConstraint", MFn::kTransform, {MFn::kTransform}, {{"constraintScale", "scale"}}},
    kTangentKind{"tangentConstraint", MFn::kTransform, {MFn::kNurbsCurve}, {kDrivesRotate}};
// clang-format on

/// From a target to its element, for those kinds and targets that have both ends.
constexpr Wiring kTargetInputs[] = {
    {"translate", "targetTranslate"},
    {"rotatePivot", "targetRotatePivot"},
    {"rotatePivotTranslate", "targetRotateTranslate"},
    {"rotate", "targetRotate"},
    {"rotateOrder", "targetRotateOrder"},
    {"jointOrient", "targetJointOrient"},
    {"scale", "targetScale"},
};

/// Where the kind follows geometry, a transform stands for its shape.
DagPath AsConstraintTarget(const ConstraintKind& kind, const DagPath& object) {
    const bool wantsShape = kind.targets[0] != MFn::kTransform;
    const DagPath target = wantsShape && object.node->IsDag() ? ShapeOf(object) : object;
    for (const MFn::Type type : kind.targets) {
        if (target && type != MFn::kInvalid && target.node->HasFn(type)) return target;
    }
    throw Error(object.PartialName() + " cannot be the target of a " + kind.type + ".");
}

/// The plug of the target, and the child of its element, by which a constraint knows a target.
Plug TargetAnchor(const DagPath& target) {
    Node& node = *target.node;
    return node.HasFn(MFn::kTransform) ? node["parentMatrix"].Element(target.instance)
                                       : WorldGeometryOf(target);
}
const char* AnchorChild(const DagPath& target) {
    return target.node->HasFn(MFn::kTransform) ? "targetParentMatrix" : "targetGeometry";
}

/// Null when it is no target of the constraint.
Plug FindTargetElement(Node& constraint, const DagPath& target) {
    const Plug array = constraint["target"], anchor = TargetAnchor(target);
    for (const int index : array.Elements()) {
        if (Source(array.Element(index).Child(AnchorChild(target))) == anchor) return array.Element(index);
    }
    return {};
}

/// The element's weight is driven by a new attribute of the constraint, such as "locator1W0".
Plug AddConstraintTarget(Node& constraint, const DagPath& target) {
    const Plug element = constraint["target"].NextElement();
    const std::string number = std::to_string(element.Index()), &name = target.node->Name();
    const std::string weight = name.substr(name.rfind(':') + 1) + 'W' + number;
    constraint.AddAttribute(attr::Double(weight, 'w' + number, 1).Keyable());
    Connect(constraint[weight], element.Child("targetWeight"));

    Connect(TargetAnchor(target), element.Child(AnchorChild(target)));
    for (const auto& [from, to] : kTargetInputs) {
        const Plug source = FindPlug(*target.node, from);
        if (source && constraint.FindAttribute(to)) Connect(source, element.Child(to));
    }
    return element;
}

/// The attribute of the constraint that drives the element's weight, else the weight itself.
Plug WeightOf(const Plug& element) {
    const Plug plug = element.Child("targetWeight"), driver = Source(plug);
    return driver && driver.node == plug.node ? driver : plug;
}

void SetTargetWeight(const Plug& element, double weight) { Write(WeightOf(element), weight); }

/// The object itself if it is a constraint of the kind, else the one that constrains it, else null.
Node* FindConstraintOn(const ConstraintKind& kind, const DagPath& object) {
    if (object.node->Type().Name() == kind.type) return object.node;
    if (!object.node->IsDag()) return nullptr;
    for (const Plug& reader : Destinations((*object.node)["parentInverseMatrix"].Element(object.instance))) {
        if (reader.node->Type().Name() == kind.type) return reader.node;
    }
    return nullptr;
}

/// Pairs of an output and the channel that it is to drive, each of them a leaf.
std::vector<std::pair<std::string, Plug>> ChannelsToDrive(const ConstraintKind& kind, Node& constrained) {
    std::vector<std::pair<std::string, Plug>> channels;
    for (const auto& [output, attribute] : kind.outputs) {
        if (!output) continue;
        const Plug whole = constrained[attribute];
        if (!whole.IsCompound()) channels.emplace_back(output, whole);
        for (size_t axis = 0; axis < whole.ChildCount(); ++axis)
            channels.emplace_back(std::string(output) + "XYZ"[axis], whole.Child(axis));
    }
    return channels;
}

Node& CreateConstraintOn(const ConstraintKind& kind, const DagPath& object, const Call& call) {
    Node& constrained = *object.node;
    if (!constrained.HasFn(kind.constrains))
        throw Error(object.PartialName() + " cannot be given a " + kind.type + ".");
    const auto channels = ChannelsToDrive(kind, constrained);
    for (const auto& [output, channel] : channels) {
        if (Driver(channel)) throw Error("Cannot constrain " + channel.Name() + ": it is already driven.");
    }

    const std::string name = call.String("name", constrained.Name() + '_' + kind.type + '#');
    Node& constraint = CreateNode(kind.type, name, &constrained);
    Connect(constrained["parentInverseMatrix"].Element(object.instance),
            constraint["constraintParentInverseMatrix"]);
    for (const auto& [from, to] : kind.inputs) {
        const Plug source = FindPlug(constrained, from);
        if (source && constraint.FindAttribute(to)) Connect(source, constraint[to]);
    }
    for (const auto& [output, channel] : channels) {
        if (channel.attribute->IsNumber()) SetValue(constraint[output], Evaluate(channel));
        Connect(constraint[output], channel);
    }
    if (constraint.HasFn(MFn::kPoleVectorConstraint)) {
        // The pole is placed about the chain's start joint.
        if (const Plug start = Source(constrained["startJoint"]); start && start.node->IsDag()) {
            Connect((*start.node)["parentMatrix"].Element(0), constraint["pivotSpace"]);
            Connect((*start.node)["translate"], constraint["constraintRotatePivot"]);
        }
    }
    return constraint;
}

/// These flags have the names of the attributes that they set.
void SetConstraintVectors(Node& constraint, const Call& call) {
    for (const char* name : {"offset", "aimVector", "upVector"}) {
        if (call.Has(name)) WriteFromUi(constraint[name], call.Values(name));
    }
}

/// The weight is that of the named targets, or of all when none is named.
Node& EditConstraint(const ConstraintKind& kind, const DagPath& object, const std::vector<DagPath>& targets,
                     const Call& call) {
    Node* const constraint = FindConstraintOn(kind, object);
    if (!constraint) throw Error(object.PartialName() + " has no " + kind.type + ".");

    std::vector<Plug> elements;
    for (const DagPath& target : targets) {
        elements.push_back(FindTargetElement(*constraint, target));
        if (!elements.back())
            throw Error(target.PartialName() + " is no target of " + constraint->Name() + ".");
    }
    if (targets.empty()) {
        const Plug array = (*constraint)["target"];
        for (const int index : array.Elements()) elements.push_back(array.Element(index));
    }
    if (call.Has("weight")) {
        for (const Plug& element : elements) SetTargetWeight(element, call.Get("weight").ToFloat());
    }
    return *constraint;
}

/// The weights of the named targets, or of all when none is named; or one of the vectors of the constraint.
Value QueryConstraint(const ConstraintKind& kind, const DagPath& object, const std::vector<DagPath>& targets,
                      const Call& call) {
    Node* const constraint = FindConstraintOn(kind, object);
    if (!constraint) throw Error(object.PartialName() + " has no " + kind.type + ".");
    const std::string_view queried = call.Queried();
    if (queried == "name") return UniqueName(*constraint);
    if (queried != "weight") return ReadForUi((*constraint)[queried]);

    std::vector<double> weights;
    const auto add = [&](const Plug& element) { weights.push_back(Read<double>(WeightOf(element))); };
    for (const DagPath& target : targets) {
        const Plug element = FindTargetElement(*constraint, target);
        if (!element) throw Error(target.PartialName() + " is no target of " + constraint->Name() + ".");
        add(element);
    }
    if (targets.empty()) {
        const Plug array = (*constraint)["target"];
        for (const int index : array.Elements()) add(array.Element(index));
    }
    return weights.size() == 1 ? Value(weights.front()) : Value(weights);
}

/// An object that has a constraint of the kind gains targets, and no second constraint.
Node& ConstrainTo(const ConstraintKind& kind, const DagPath& object, const std::vector<DagPath>& targets,
                  const Call& call) {
    if (targets.empty()) throw Error("Expected one or more targets before the object to constrain.");
    for (const DagPath& target : targets) {
        if (target == object) throw Error(object.PartialName() + " cannot be its own target.");
    }

    Node* const existing = FindConstraintOn(kind, object);
    Node& constraint = existing ? *existing : CreateConstraintOn(kind, object, call);
    for (const DagPath& target : targets) {
        const Plug known = FindTargetElement(constraint, target);
        SetTargetWeight(known ? known : AddConstraintTarget(constraint, target), call.Float("weight", 1));
    }
    return constraint;
}

template <const ConstraintKind& kKind>
Value ConstraintCommand(const Call& call) {
    // A selection list would merge an object that is named twice, and so change which one is last.
    std::vector<DagPath> targets;
    for (const Value& name : call.Objects()) targets.push_back(PathNamed(name.ToString()));
    if (targets.empty()) targets = TargetsOf(call);
    const DagPath object = targets.back();
    targets.pop_back();
    for (DagPath& target : targets) target = AsConstraintTarget(kKind, target);
    if (call.IsQuery()) return QueryConstraint(kKind, object, targets, call);

    Node& constraint = (call.Has("edit") ? EditConstraint : ConstrainTo)(kKind, object, targets, call);
    SetConstraintVectors(constraint, call);
    return std::vector{UniqueName(constraint)};
}

template <const ConstraintKind& kKind>
Command ConstraintRow(std::vector<Flag> flags = {}) {
    flags.insert(flags.end(), {{"n", "name", "s", Flag::kQueryable},
                               {"w", "weight", "f", Flag::kQueryable},
                               kEditFlag,
                               kQueryFlag});
    return {kKind.type, ConstraintCommand<kKind>, {0, kMany}, std::move(flags)};
}

constexpr Flag kOffsetFlag{"o", "offset", "fff", Flag::kQueryable};
constexpr Flag kAimVectorFlag{"aim", "aimVector", "fff", Flag::kQueryable};
constexpr Flag kUpVectorFlag{"u", "upVector", "fff", Flag::kQueryable};

const CommandFamily kConstraintCommands{
    ConstraintRow<kAimKind>({kOffsetFlag, kAimVectorFlag, kUpVectorFlag}),
    ConstraintRow<kGeometryKind>(),
    ConstraintRow<kNormalKind>({kAimVectorFlag, kUpVectorFlag}),
    ConstraintRow<kOrientKind>({kOffsetFlag}),
    ConstraintRow<kParentKind>(),
    ConstraintRow<kPointKind>({kOffsetFlag}),
    ConstraintRow<kPoleVectorKind>(),
    ConstraintRow<kScaleKind>({kOffsetFlag}),
    ConstraintRow<kTangentKind>({kAimVectorFlag, kUpVectorFlag}),
};

}  // namespace
}  // namespace host::mel
