#include "importer/Builders/Transforms.h"

#include <YRT/Rigging/Joint.h>
#include <YRT/Shading/TexPlacement3D.h>
#include <maya/MFnIkJoint.h>
#include <maya/MFnTransform.h>
#include <maya/MGlobal.h>

#include <unordered_set>

#include "importer/Builders/Builder.h"
#include "importer/Builders/Dynamics.h"
#include "importer/Console.h"
#include "importer/Values.h"

namespace YRT::Importer {
namespace {

constexpr ValueRow<XJoint> kJointValues[] = {
    {"segmentScaleCompensate", From<&XJoint::GetSegmentScaleCompensate>},
};

MStatus CreatePlacement3D(ImportContext&, XTexPlacement3D& placement) {
    MFnDagNode fn;
    IMPORT_TRY(CreateDagNode(placement, fn, "place3dTexture", GetHostObject(placement.GetParent())));
    return ApplyTransformValues(fn.object(), placement);
}

// By the node's very type, so that custom emitters and fields become plain transforms like all that has no
// row.
// clang-format off
constexpr BuilderRow kTransformBuilders[] = {
    Builds<CreatePlacement3D>(),
    Builds<CreateEmitter>(),
    Builds<CreateField>(XFn::kAir),
    Builds<CreateField>(XFn::kDrag),
    Builds<CreateField>(XFn::kGravity),
    Builds<CreateField>(XFn::kNewton),
    Builds<CreateField>(XFn::kRadial),
    Builds<CreateField>(XFn::kTurbulence),
    Builds<CreateField>(XFn::kUniform),
    Builds<CreateField>(XFn::kVolumeAxis),
    Builds<CreateField>(XFn::kVortex),
};
// clang-format on

/// A joint made through the API does not follow the scale of its parent joint by itself, as one made by
/// Maya's joint tool does: without the connection, a chain that compensates for scale would come out skewed
/// under a scaled joint. Only a JOINT says that it compensates. A BONE is a plain transform in the file, and
/// one that is made a joint because it deforms a skin keeps its parent's scale.
MStatus FollowParentScale(const MObject& parent, const MObject& joint, const XJoint* fileJoint) {
    if (!fileJoint || !fileJoint->GetSegmentScaleCompensate() || parent.isNull() ||
        !parent.hasFn(MFn::kJoint))
        return MS::kSuccess;
    MPlug scale, inverseScale;
    IMPORT_CHECK(FindPlug(parent, "scale", scale));
    IMPORT_CHECK(FindPlug(joint, "inverseScale", inverseScale));
    return Shown(Connect(scale, inverseScale));
}

/// These need their targets, which may be shapes, so they and their children have a later step.
bool WaitsForConstraintStep(const XBone& bone) {
    return bone.GetApiType() >= XFn::kAimConstraint && bone.GetApiType() <= XFn::kTangentConstraint;
}

bool IsToBeBuilt(const XBone& bone) { return !WaitsForConstraintStep(bone) && !MyMayaLookup::Find(&bone); }

MStatus CreateTransform(ImportContext& context, XBone& bone) {
    const BuilderRow* const row = FindBuilderByType(kTransformBuilders, bone);
    return row ? row->build(context, bone) : CreateJointOrTransform(context, bone);
}

MStatus CreateIfRoot(ImportContext& context, XBone& bone) {
    if (bone.GetParent() || bone.HasFn(XFn::kConstraint) || !IsToBeBuilt(bone)) return MS::kSuccess;
    IMPORT_TRY(CreateTransform(context, bone));
    CreateChildren(context, bone);
    return MS::kSuccess;
}

/// A child still to be built, and the number of bones of the walk above it.
struct PendingChild {
    XBone* bone;
    std::size_t depth;
};

/// Last child first, so that they come off the stack in their order.
void PushChildren(const XBone& bone, std::size_t depth, std::vector<PendingChild>& stack) {
    XNodeList children;
    bone.GetChildren(children);
    for (std::size_t i = children.size(); i-- > 0;) {
        if (XBone* const child = NodeCast<XBone>(children[i])) stack.push_back({child, depth});
    }
}

}  // namespace

MStatus CreateTransforms(ImportContext& context) {
    WarnOfParentCycles(context);
    return BuildEach<XBone>(context, CreateIfRoot, "Failed to create transform node ");
}

void CreateChildren(ImportContext& context, const XBone& bone) {
    // The bones from `bone` down to the parent of the child at hand, which a child list must not lead back
    // to.
    std::vector<const XBone*> above{&bone};
    std::unordered_set<const XBone*> isAbove{&bone};
    std::vector<PendingChild> stack;
    for (PushChildren(bone, 1, stack); !stack.empty();) {
        const auto [child, depth] = stack.back();
        stack.pop_back();
        for (; above.size() > depth; above.pop_back()) isAbove.erase(above.back());
        if (isAbove.contains(child)) {
            ShowWarning(MString("Bone ") + child->GetName() + " is not built again under " +
                        above.back()->GetName() + ": its child lists lead back to it");
            continue;
        }
        if (!IsToBeBuilt(*child)) continue;
        if (!CreateTransform(context, *child)) {
            MGlobal::displayWarning("Could not create child transform");
            continue;
        }
        above.push_back(child);
        isAbove.insert(child);
        PushChildren(*child, depth + 1, stack);
    }
}

MStatus CreateJointOrTransform(ImportContext& context, XBone& bone) {
    const XJoint* const joint = NodeCast<XJoint>(&bone);
    MObject parent = GetHostObject(bone.GetParent());

    MStatus status;
    MFnTransform fn;
    const MObject created = joint || context.IsInfluence(&bone) ? MFnIkJoint().create(parent, &status)
                                                                : fn.create(parent, &status);
    IMPORT_TRY(RecordNode(bone, fn, created, status));
    IMPORT_TRY(FollowParentScale(parent, created, joint));
    if (joint) IMPORT_TRY(ApplyValues(fn, *joint, kJointValues));
    IMPORT_TRY(NameAfter(bone, fn));
    return ApplyTransformValues(created, bone);
}

}  // namespace YRT::Importer
