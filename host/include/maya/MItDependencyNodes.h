#pragma once

#include <maya/MObject.h>

#include <vector>

/// The nodes that had a function set when the walk began, in order of creation.
class MItDependencyNodes {
public:
    MItDependencyNodes(MFn::Type filter = MFn::kInvalid, MStatus* status = nullptr);

    MStatus reset(MFn::Type filter = MFn::kInvalid);
    bool isDone(MStatus* status = nullptr) const;
    MStatus next();
    MObject thisNode(MStatus* status = nullptr) const;

private:
    MObject Current() const;

    std::vector<MObject> nodes_;
    size_t position_ = 0;
};
