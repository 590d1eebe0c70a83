#include "exporter/Writers/IkChains.h"

#include <maya/MDagPath.h>
#include <maya/MFnIkHandle.h>
#include <maya/MFnIkSolver.h>

#include <limits>

#include "exporter/Writers/Chunk.h"

namespace YRTExport {
namespace {

struct IkChainInfo {
    MObject handle;
    std::vector<int> joints;  ///< ids, root first
    int poleConstraint = 0;   ///< the id of the constraint's target, not its own
    MFloatVector poleVector;
    int priority = 1;
    int maxIterations = std::numeric_limits<int>::max();
    float weight = 1;
    float poweight = 1;
    float tolerance = 1e-5f;
    int stickiness = 0;

    /// Stops at the first error, which it shows.
    bool Read();
    bool ReadSettings(MFnIkHandle& fn);
};

/// The ids from `start` down to `end`. None unless the one is above the other.
std::vector<int> CollectJointChain(const MDagPath& start, MDagPath end) {
    std::vector<int> ids;
    for (bool isValid = true; isValid; isValid = !end.pop().error()) {
        ids.push_back(GetSceneNodeTable()->GetId(end.node()));
        if (end == start) return {ids.rbegin(), ids.rend()};
    }
    return {};
}

int FindPoleTargetId(const MObject& handle) {
    const MObject constraint = SourceOfKind(FindPlug(handle, "poleVectorX"), MFn::kPoleVectorConstraint);
    if (constraint.isNull()) return 0;
    for (const MObject& node : ConnectedNodes(constraint, kBothWays)) {
        const bool isOfChain =
            node.hasFn(MFn::kJoint) || node.hasFn(MFn::kIkHandle) || node.hasFn(MFn::kIkEffector);
        // A constraint is connected to itself, by its weights.
        if (node.hasFn(MFn::kTransform) && !isOfChain && node != constraint)
            return GetSceneNodeTable()->GetId(node);
    }
    return 0;
}

bool IkChainInfo::Read() {
    MFnIkHandle fn;
    YRT_TRY(fn.setObject(handle));
    MDagPath start, end;
    YRT_TRY(fn.getStartJoint(start));
    YRT_TRY(fn.getEffector(end));
    // The effector sits beside the end joint, and follows it.
    const MObject endJoint = FirstConnectedNode(FindPlug(end.node(), "tx"), kSources);
    if (endJoint.hasFn(MFn::kTransform)) YRT_TRY(MDagPath::getAPathTo(endJoint, end));
    joints = CollectJointChain(start, end);

    YRT_TRY(GetValue(handle, "poleVector", poleVector));
    poleConstraint = FindPoleTargetId(handle);
    return ReadSettings(fn);
}

bool IkChainInfo::ReadSettings(MFnIkHandle& fn) {
    MStatus status;
    const auto keep = [&]<class Field>(Field& field, auto value) {
        if (status) field = static_cast<Field>(value);
        return status;
    };
    YRT_TRY(keep(priority, fn.priority(&status)));
    YRT_TRY(keep(weight, fn.weight(&status)));
    YRT_TRY(keep(poweight, fn.poWeight(&status)));
    YRT_TRY(keep(stickiness, fn.stickiness(&status)));

    MObject solverNode = fn.solver(&status);
    YRT_TRY(status);
    MFnIkSolver solver;
    YRT_TRY(solver.setObject(solverNode));
    YRT_TRY(keep(maxIterations, solver.maxIterations(&status)));
    return Check(keep(tolerance, solver.tolerance(&status)));
}

bool WriteIkChain(XFStream& stream, const IkChainInfo& chain) {
    SceneNodeTable& table = *GetSceneNodeTable();
    YRT_TRY(WriteNodeHeader(stream, MObject::kNullObj, "IK_CHAIN",
                            table.GetOrMakeUpIdentity(PartialPath(chain.handle) + "Chain")));
    stream.WriteInt("handle", table.GetId(chain.handle));
    stream.WriteInt("priority", chain.priority);
    stream.WriteInt("max_iterations", chain.maxIterations);
    stream.WriteFloat("weight", chain.weight);
    stream.WriteFloat("poweight", chain.poweight);
    stream.WriteFloat("tolerance", chain.tolerance);
    stream.WriteInt("stickiness", chain.stickiness);
    stream.WriteLine("pole_vector ", chain.poleVector);
    stream.WriteInt("pole_constraint", chain.poleConstraint);
    stream.WriteLine("chain ", chain.joints.size());
    stream << '\n';
    stream.WriteIntRow(chain.joints);
    return WriteNodeFooter(stream, chain.handle);
}

}  // namespace

bool WriteIkChains(XFStream& stream) {
    for (const MObject& handle : SceneNodes(MFn::kIkHandle)) {
        if (GetSceneNodeTable()->GetId(handle) == 0) continue;
        IkChainInfo chain;
        chain.handle = handle;
        chain.Read();
        YRT_TRY(WriteIkChain(stream, chain));
    }
    return true;
}

}  // namespace YRTExport
