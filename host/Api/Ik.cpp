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

MStatus MFnIkHandle::getStartJoint(MDagPath& joint) {
    return Attempt(HOST_CALL, [&] { joint = ToPath({&PartOfIkHandle(*this, "startJoint", MFn::kJoint)}); });
}

MStatus MFnIkHandle::getEffector(MDagPath& effector) {
    return Attempt(HOST_CALL,
                   [&] { effector = ToPath({&PartOfIkHandle(*this, "endEffector", MFn::kIkEffector)}); });
}

MObject MFnIkHandle::solver(MStatus* status) {
    return Answer(HOST_CALL, status,
                  [&] { return ToObject(PartOfIkHandle(*this, "ikSolver", MFn::kIkSolver)); });
}

// Not const, as Maya declares them.
unsigned int MFnIkHandle::priority(MStatus* status) {
    return Get<unsigned int>(HOST_CALL, *this, "priority", status);
}

MFnIkHandle::Stickiness MFnIkHandle::stickiness(MStatus* status) {
    return Get<Stickiness>(HOST_CALL, *this, "stickiness", status);
}

double MFnIkHandle::weight(MStatus* status) { return Get<double>(HOST_CALL, *this, "weight", status); }

double MFnIkHandle::poWeight(MStatus* status) { return Get<double>(HOST_CALL, *this, "poWeight", status); }

HOST_GETTER(MFnIkSolver, unsigned int, maxIterations, "maxIterations")
HOST_GETTER(MFnIkSolver, double, tolerance, "tolerance")
