#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MObjectArray.h>
#include <maya/MPointArray.h>

/// A NURBS surface. It does not attach to a shape without CVs.
class MFnNurbsSurface : public MFnDagNode {
    M_DAG_FUNCTION_SET(MFnNurbsSurface, MFn::kNurbsSurface);

    enum Form : int { kInvalid, kOpen, kClosed, kPeriodic, kLast };
    enum BoundaryType : int { kInvalidBoundary, kOuter, kInner, kSegment, kClosedSegment };

    MStatus setObject(const MObject& object) { return Attach(object, type(), className()); }

    /// Each direction is as for a curve; v varies fastest among the CVs. No weights are kept.
    MObject create(const MPointArray& cvs, const MDoubleArray& knotsU, const MDoubleArray& knotsV,
                   unsigned int degreeU, unsigned int degreeV, Form formU, Form formV, bool createRational,
                   MObject& parent = MObject::kNullObj, MStatus* status = nullptr);

    int degreeU(MStatus* status = nullptr) const;
    int degreeV(MStatus* status = nullptr) const;
    Form formInU(MStatus* status = nullptr) const;
    Form formInV(MStatus* status = nullptr) const;
    int numCVsInU(MStatus* status = nullptr) const;
    int numCVsInV(MStatus* status = nullptr) const;
    MStatus getCVs(MPointArray& cvs, MSpace::Space space = MSpace::kObject) const;
    MStatus getKnotsInU(MDoubleArray& knots) const;
    MStatus getKnotsInV(MDoubleArray& knots) const;

    bool isTrimmedSurface(MStatus* status = nullptr) const;
    unsigned int numRegions(MStatus* status = nullptr) const;
    unsigned int numBoundaries(unsigned int region, MStatus* status = nullptr);
    BoundaryType boundaryType(unsigned int region, unsigned int boundary, MStatus* status = nullptr);
    unsigned int numEdges(unsigned int region, unsigned int boundary, MStatus* status = nullptr);
    /// The edge's curves as data, in the surface's parameter space or else in its object space.
    MObjectArray edge(unsigned int region, unsigned int boundary, unsigned int edge,
                      bool inParameterSpace = false, MStatus* status = nullptr);

private:
    MStatus Attach(const MObject& object, MFn::Type kind, const char* name);
};
