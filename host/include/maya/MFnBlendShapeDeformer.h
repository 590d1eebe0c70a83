#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MIntArray.h>
#include <maya/MObjectArray.h>

/// A deformer that blends its base shapes towards target shapes of the same topology.
class MFnBlendShapeDeformer : public MFnDependencyNode {
    M_FUNCTION_SET(MFnBlendShapeDeformer, MFn::kBlendShape);

    enum Origin { kLocalOrigin, kWorldOrigin };
    enum HistoryLocation { kFrontOfChain, kNormal };

    MObject create(const MObjectArray& baseObjects, Origin origin = kLocalOrigin,
                   HistoryLocation location = kNormal, MStatus* status = nullptr);

    MStatus getBaseObjects(MObjectArray& objects) const;
    MStatus addTarget(const MObject& baseObject, int weightIndex, const MObject& target, double fullWeight);
    MStatus getTargets(const MObject& baseObject, int weightIndex, MObjectArray& targets) const;

    /// The indices in use, which may have gaps.
    MStatus weightIndexList(MIntArray& indices) const;
    float weight(unsigned int index, MStatus* status = nullptr) const;
    MStatus setWeight(unsigned int index, float weight);
};
