#pragma once

#include <maya/MDGModifier.h>

/// A list of changes that may also rearrange the DAG.
class MDagModifier : public MDGModifier {
public:
    /// The null object stands for the world.
    MStatus reparentNode(const MObject& node, const MObject& newParent = MObject::kNullObj);
};
