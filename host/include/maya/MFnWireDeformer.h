#pragma once

#include <maya/MFnDependencyNode.h>
#include <maya/MObjectArray.h>

/// A deformer that follows curves as they move away from their base curves.
class MFnWireDeformer : public MFnDependencyNode {
    M_FUNCTION_SET(MFnWireDeformer, MFn::kWire);

    MObject create(MStatus* status = nullptr);

    MStatus addGeometry(const MObject& object);
    MStatus getAffectedGeometry(MObjectArray& objects) const;

    /// Also makes the base curve.
    MStatus addWire(const MObject& curve);
    unsigned int numWires(MStatus* status = nullptr) const;
    /// The null object when the curve has been deleted.
    MObject wire(unsigned int index, MStatus* status = nullptr) const;
    float wireDropOffDistance(unsigned int index, MStatus* status = nullptr) const;
    MStatus setWireDropOffDistance(unsigned int index, float distance);
    float wireScale(unsigned int index, MStatus* status = nullptr) const;
    MStatus setWireScale(unsigned int index, float scale);

    float rotation(MStatus* status = nullptr) const;
    MStatus setRotation(const float& rotation);
    float localIntensity(MStatus* status = nullptr) const;
    MStatus setLocalIntensity(const float& intensity);
    float crossingEffect(MStatus* status = nullptr) const;
    MStatus setCrossingEffect(const float& effect);
};
