// Making joints, and the IK handles of their chains.

#include <maya/MDistance.h>

#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Mel/Command.h"
#include "host/Mel/Scene.h"
#include "host/Mel/Units.h"
#include "host/Mel/Words.h"
#include "host/Nodes/Transform.h"

namespace host::mel {
namespace {

constexpr Word<MFn::Type> kSolverWords[] = {{"ikSCsolver", MFn::kSCsolver},
                                            {"ikRPsolver", MFn::kRPlaneSolver}};

/// Under the named or selected transform. Its position is in world space unless it is -relative. Under a
/// joint it takes out that joint's scale.
Value CreateJoint(const Call& call) {
    const std::vector<DagPath> objects = PathsOf(ObjectsOrSelection(call));
    const bool hasParent = !objects.empty() && objects.back().node->HasFn(MFn::kTransform);
    if (!hasParent && !call.Objects().empty()) throw Error("Expected a transform, found " + call.Object(0));

    Node& joint = CreateNode("joint", call.String("name"), hasParent ? objects.back().node : nullptr);
    FollowParentScale(joint);
    WriteFromUi(joint["jointOrient"], call.Values("orientation"));
    WriteFromUi(joint["translate"], call.Values("position"));
    if (hasParent && call.Has("position") && !call.Has("relative"))
        Write(joint["translate"], Read<MPoint>(joint["translate"]) * WorldMatrix(objects.back()).inverse());
    SelectOnly(joint);
    return UniqueName(joint);
}

/// Its position is in world space unless it is -relative; its orientation is its joint orient.
Value QueryJoint(const Call& call) {
    const std::vector<DagPath> objects = PathsOf(ObjectsOrSelection(call));
    if (objects.size() != 1 || !objects[0].node->HasFn(MFn::kJoint))
        throw Error("Expected one joint to query.");
    Node& joint = *objects[0].node;
    if (call.Queried() == "name") return joint.Name();
    if (call.Queried() == "orientation") return ReadForUi(joint["jointOrient"]);
    if (call.Has("relative")) return ReadForUi(joint["translate"]);
    const MPoint place = MPoint() * WorldMatrix(objects[0]);
    return std::vector{MDistance::internalToUI(place.x), MDistance::internalToUI(place.y),
                       MDistance::internalToUI(place.z)};
}

Value RunJoint(const Call& call) { return call.IsQuery() ? QueryJoint(call) : CreateJoint(call); }

Node& JointOfFlag(const Call& call, std::string_view flag) {
    Node& joint = NodeNamed(call.Get(flag).ToString());
    if (!joint.HasFn(MFn::kJoint))
        throw Error("Expected a joint for -" + std::string(flag) + ", found " + joint.Name());
    return joint;
}

/// The handles of a scene share one solver of each type, which has the type's name.
Node& SharedSolver(const std::string& type) {
    const MFn::Type kind = MeaningOf(kSolverWords, type);
    for (const DagPath& named : MatchName(type)) {
        if (named.node->HasFn(kind)) return *named.node;
    }
    return CreateNode(type, type);
}

/// A hidden sibling of the end joint that follows it.
Node& CreateEffector(Node& endJoint) {
    Node& effector = CreateNode("ikEffector", {}, endJoint.Parents().front());
    Write(effector["visibility"], false);
    for (const char* channel : {"tx", "ty", "tz"}) Connect(endJoint[channel], effector[channel]);
    return effector;
}

/// The joint below the start joint on the way to the end joint.
Node& SecondJoint(Node& start, Node& end) {
    Node* joint = &end;
    while (joint->Parents().front() != &start) joint = joint->Parents().front();
    return *joint;
}

/// Saved scenes give every new rotate-plane handle a pole vector in the plane of its chain, so that the
/// solver keeps the chain as it was drawn: the part of the way from the start joint to the next one that is
/// square to the line from the start joint to the end joint, made two units long whatever the chain's size.
/// The solver reads it in the handle's parent space, which is the world for a new handle. A straight chain
/// has no plane and keeps the default.
void SetPoleVectorInPlane(Node& handle, Node& start, Node& end) {
    constexpr double kPoleLength = 2;
    const auto place = [](Node& joint) { return MPoint() * WorldMatrix({&joint}); };
    const MPoint origin = place(start);
    const MVector line = place(end) - origin;
    if (line.length() == 0) return;
    const MVector toNext = place(SecondJoint(start, end)) - origin;
    const MVector across = toNext - line * ((toNext * line) / (line * line));
    if (across.length() <= toNext.length() * 1e-9) return;
    Write(handle["poleVector"], across.normal() * kPoleLength);
}

/// The joint, effector or solver that the handle is connected to.
Value QueryIkHandle(const Call& call) {
    const std::vector<DagPath> objects = PathsOf(ObjectsOrSelection(call));
    if (objects.size() != 1 || !objects[0].node->HasFn(MFn::kIkHandle))
        throw Error("Expected one IK handle to query.");
    const std::string_view queried = call.Queried();
    const char* attribute = queried == "startJoint"    ? "startJoint"
                            : queried == "endEffector" ? "endEffector"
                                                       : "ikSolver";
    const Plug source = Source((*objects[0].node)[attribute]);
    return source ? UniqueName(*source.node) : std::string();
}

Value CreateIkHandle(const Call& call) {
    if (call.IsQuery()) return QueryIkHandle(call);
    if (!call.Objects().empty()) throw Error("Expected no object, found " + call.Object(0));
    Node &start = JointOfFlag(call, "startJoint"), &end = JointOfFlag(call, "endEffector");
    if (&start == &end || !IsAncestor(start, end))
        throw Error("Expected a joint below " + start.Name() + ", found " + end.Name());
    const std::string solverType = call.String("solver", "ikRPsolver");
    // A spline handle needs a curve that is made or named with it, which this command does not build.
    if (solverType == "ikSplineSolver")
        throw Error("Expected ikSCsolver or ikRPsolver, found ikSplineSolver.");
    Node& solver = SharedSolver(solverType);

    Node& effector = CreateEffector(end);
    Node& handle = CreateNode("ikHandle", call.String("name"));
    Write(handle["translate"], MPoint() * WorldMatrix({&end}));
    Connect(start["message"], handle["startJoint"]);
    Connect(effector["handlePath"].Element(0), handle["endEffector"]);
    Connect(solver["message"], handle["ikSolver"]);
    if (solver.HasFn(MFn::kRPlaneSolver)) SetPoleVectorInPlane(handle, start, end);
    SelectOnly(handle);
    return std::vector{UniqueName(handle), UniqueName(effector)};
}

const CommandFamily kSkeletonCommands{
    {"joint",
     RunJoint,
     {0, 1},
     {kQueryFlag,
      {"n", "name", "s", Flag::kQueryable},
      {"p", "position", "fff", Flag::kQueryable},
      {"r", "relative", "", Flag::kNarrowsQuery},
      {"o", "orientation", "fff", Flag::kQueryable}}},
    {"ikHandle",
     CreateIkHandle,
     {0, 1},
     {kQueryFlag,
      {"n", "name", "s"},
      {"sj", "startJoint", "s", Flag::kQueryable},
      {"ee", "endEffector", "s", Flag::kQueryable},
      {"sol", "solver", "s", Flag::kQueryable}}},
};

}  // namespace
}  // namespace host::mel
