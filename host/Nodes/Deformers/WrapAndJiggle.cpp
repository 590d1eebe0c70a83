// The deformers that "deformer -type" makes whole. A script connects a wrap's driver itself, and its
// values per influence, which share the driver's index. A jiggle follows the scene's time, which the command
// connects.

#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

const NodeTypes kWrapAndJiggleTypes{
    {.name = "wrap",
     .base = "geometryFilter",
     .fn = MFn::kWrapFilter,
     .attributes = {Typed("driverPoints", "dp").Array(), Typed("basePoints", "bp").Array(),
                    Matrix("geomMatrix", "gm"), Double("dropoff", "dr", 4).Keyable().Array(),
                    Double("smoothness", "smt").Keyable().Array(), Double("weightThreshold", "wt").Keyable(),
                    Distance("maxDistance", "md").Keyable(), Short("inflType", "it", 2).Array(),
                    Short("nurbsSamples", "ns", 10).Array()}},
    {.name = "jiggle",
     .base = "weightGeometryFilter",
     .fn = MFn::kJiggleDeformer,
     .attributes = {Enum("enable", "ebl", 2), Bool("ignoreTransform", "it"), Time("currentTime", "cti"),
                    Message("diskCache", "dc"), Double("forceAlongNormal", "fan", 1).Keyable(),
                    Double("forceOnTangent", "fot", 1).Keyable(),
                    Double("motionMultiplier", "mm", 1).Keyable(), Double("stiffness", "sf", 0.5).Keyable(),
                    Double("damping", "dp", 0.5).Keyable(), Double("jiggleWeight", "jw", 1).Keyable(),
                    Double("directionBias", "bias").Keyable()}},
};

}  // namespace
}  // namespace host
