#pragma once

#include <maya/MObject.h>
#include <maya/MString.h>

class MDagPathArray;
class MMatrix;

/// One way from the world down to a DAG node, and so one instance of it.
class MDagPath {
public:
    static MStatus getAPathTo(const MObject& node, MDagPath& path);
    static MDagPath getAPathTo(const MObject& node, MStatus* status = nullptr);
    static MStatus getAllPathsTo(const MObject& node, MDagPathArray& paths);

    bool operator==(const MDagPath& other) const = default;

    bool isValid(MStatus* status = nullptr) const;
    MFn::Type apiType(MStatus* status = nullptr) const;
    MObject node(MStatus* status = nullptr) const;
    unsigned int length(MStatus* status = nullptr) const;
    unsigned int instanceNumber(MStatus* status = nullptr) const;

    MStatus push(const MObject& child);
    MStatus pop(unsigned int count = 1);

    MString fullPathName(MStatus* status = nullptr) const;
    MString partialPathName(MStatus* status = nullptr) const;

    MMatrix inclusiveMatrix(MStatus* status = nullptr) const;
    MMatrix inclusiveMatrixInverse(MStatus* status = nullptr) const;

private:
    friend struct host::Access;

    MObject node_;
    unsigned int instance_ = 0;
};
