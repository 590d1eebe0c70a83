#include <maya/MFnIkHandle.h>
#include <maya/MFnIkSolver.h>

#include "host/Api/Call.h"
#include "host/Graph/Connections.h"

using namespace host;

namespace {

Node& PartOfIkHandle(const MFnIkHandle& handle, std::string_view attribute, MFn::Type kind) {
    const Plug plug = NodeOf(handle)[attribute];
    const Plug source = Source(plug);
    if (!source || !source.node->HasFn(kind))
        throw Error("No node of the right kind is connected to " + plug.Name(), MStatus::kFailure);
    return *source.node;
}

}  // namespace

MStatus MFnIkHandle::getStartJoint(MDagPath& joint) const {
    return Attempt(HOST_CALL, [&] { joint = ToPath({&PartOfIkHandle(*this, "startJoint", MFn::kJoint)}); });
}

MStatus MFnIkHandle::getEffector(MDagPath& effector) const {
    return Attempt(HOST_CALL,
                   [&] { effector = ToPath({&PartOfIkHandle(*this, "endEffector", MFn::kIkEffector)}); });
}

MObject MFnIkHandle::solver(MStatus* status) const {
    return Answer(HOST_CALL, status,
                  [&] { return ToObject(PartOfIkHandle(*this, "ikSolver", MFn::kIkSolver)); });
}

HOST_GETTER(MFnIkHandle, unsigned int, priority, "priority")
HOST_GETTER(MFnIkHandle, MFnIkHandle::Stickiness, stickiness, "stickiness")
HOST_GETTER(MFnIkHandle, double, weight, "weight")
HOST_GETTER(MFnIkHandle, double, poWeight, "poWeight")

HOST_GETTER(MFnIkSolver, unsigned int, maxIterations, "maxIterations")
HOST_GETTER(MFnIkSolver, double, tolerance, "tolerance")
