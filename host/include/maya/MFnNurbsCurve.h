#pragma once

#include <maya/MDoubleArray.h>
#include <maya/MFnDagNode.h>
#include <maya/MPointArray.h>

/// A NURBS curve, as a shape or as data. It does not attach to a shape without CVs.
class MFnNurbsCurve : public MFnDagNode {
    M_DAG_FUNCTION_SET(MFnNurbsCurve, MFn::kNurbsCurve);

    enum Form : int { kInvalid, kOpen, kClosed, kPeriodic, kLast };

    MStatus setObject(const MObject& object) { return Attach(object, type(), className()); }

    /// Takes CVs + degree - 1 knots. A periodic curve ends with its first `degree` CVs. No weights are kept.
    MObject create(const MPointArray& cvs, const MDoubleArray& knots, unsigned int degree, Form form,
                   bool create2D, bool createRational, MObject& parent = MObject::kNullObj,
                   MStatus* status = nullptr);

    int degree(MStatus* status = nullptr) const;
    Form form(MStatus* status = nullptr) const;
    int numCVs(MStatus* status = nullptr) const;
    MStatus getCVs(MPointArray& cvs, MSpace::Space space = MSpace::kObject) const;
    MStatus getKnots(MDoubleArray& knots) const;

private:
    MStatus Attach(const MObject& object, MFn::Type kind, const char* name);
};
