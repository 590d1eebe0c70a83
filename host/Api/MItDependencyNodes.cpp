#include <maya/MItDependencyNodes.h>

#include "host/Api/Call.h"

using namespace host;

MItDependencyNodes::MItDependencyNodes(MFn::Type filter, MStatus* status) {
    const MStatus outcome = ShouldFail("MItDependencyNodes") ? MStatus(MS::kFailure) : reset(filter);
    if (status) *status = outcome;
}

MStatus MItDependencyNodes::reset(MFn::Type filter) {
    return Attempt(HOST_CALL, [&] {
        nodes_.clear();
        position_ = 0;
        for (const Node* node : AllNodes(filter)) nodes_.push_back(ToObject(*node));
    });
}

bool MItDependencyNodes::isDone(MStatus* status) const {
    return !Answer(HOST_CALL, status, [&] { return position_ < nodes_.size(); });
}

// A walk moves on even when a test makes the step fail, so that a caller who ignores that still ends.
MStatus MItDependencyNodes::next() {
    if (position_ == nodes_.size()) return MS::kFailure;
    do ++position_;
    while (position_ < nodes_.size() && nodes_[position_].isNull());
    return ShouldFail(HOST_CALL) ? MS::kFailure : MS::kSuccess;
}

MObject MItDependencyNodes::thisNode(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return Current(); });
}

MObject MItDependencyNodes::Current() const {
    if (position_ == nodes_.size()) throw Error("The walk is done", MS::kFailure);
    return nodes_[position_];
}
