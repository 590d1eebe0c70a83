// Fields, emitters and particles. They hold their settings and connections; nothing is simulated.

#include <numbers>

#include "host/Graph/Connections.h"
#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Geometry.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

constexpr double kWholeSweep = 2 * std::numbers::pi;

/// Three numbers whose short names, "vox", do not begin with that of their parent, "vof".
AttributeRow XyzWithStem(Name name, Name brief, Name stem) {
    return Compound(
        name, brief,
        {Double(name + "X", stem + "x"), Double(name + "Y", stem + "y"), Double(name + "Z", stem + "z")});
}

AttributeRow DirectionRow(Triple initial) { return Xyz(Kind::kDouble, "direction", "d", initial).Keyable(); }

AttributeRow Vectors(Name name, Name brief) { return Typed(name, brief, MFn::kVectorArrayData); }

NodeTypeRow FieldType(Name name, MFn::Type fn, std::vector<AttributeRow> attributes) {
    for (AttributeRow& row : attributes) row = std::move(row).Keyable();
    return {.name = name, .base = "field", .fn = fn, .attributes = std::move(attributes)};
}

/// The mean of the points that a connector is fed; the origin without any.
MPoint CentroidOfOwner(Node& connector) {
    const Plug source = Source(connector["localGeometry"]);
    if (!source || !source.node->Type().IsA("deformableShape")) return {};
    const GeometryKind& kind = GeometryKindOf(*source.node);
    const int count = kind.count(*source.node);
    MVector sum;
    for (int i = 0; i < count; ++i) sum += MVector(kind.point(*source.node, i));
    return count > 0 ? MPoint(sum / count) : MPoint();
}

double CoordinateFor(const Plug& child, const MPoint& point) {
    return point[static_cast<unsigned>(child.attribute->IndexInParent())];
}

Value LocalCentroidOutput(const Plug& plug, double) {
    return CoordinateFor(plug, CentroidOfOwner(*plug.node));
}

Value WorldCentroidOutput(const Plug& plug, double time) {
    return CoordinateFor(plug, CentroidOfOwner(*plug.node) * ReadMatrix((*plug.node)["worldMatrix"], time));
}

// No particle is ever born.
const GeometryRegistration kParticleGeometry({
    MFn::kParticle,
    MFn::kDynParticleSetComponent,
    "pt",
    [](Node&) { return 0; },
    [](Node& shape, int) -> MPoint { throw Error(shape.Name() + " has no particles"); },
    [](Node& shape, int, const MPoint&) { throw Error(shape.Name() + " has no particles"); },
});

const NodeTypes kFieldTypes{
    {.name = "dynBase",
     .base = "transform",
     .abstract = true,
     .attributes = {Message("owner", "ow"), XyzWithStem("ownerCentroid", "ocd", "oc"),
                    Vectors("ownerPosData", "opd"), Vectors("ownerVelData", "ovd")}},
    {.name = "field",
     .base = "dynBase",
     .fn = MFn::kField,
     .abstract = true,
     .attributes =
         {
             Double("magnitude", "mag", 1).Keyable(),
             Double("attenuation", "att").Keyable(),
             Distance("maxDistance", "max", -1).Keyable(),
             Bool("useMaxDistance", "umd"),
             Bool("applyPerVertex", "apv"),
             Enum("volumeShape", "vol"),
             Bool("volumeExclusion", "vex"),
             XyzWithStem("volumeOffset", "vof", "vo"),
             Angle("volumeSweep", "vsw", kWholeSweep),
             Double("sectionRadius", "tsr", 0.5),
             Compound("inputData", "ind",
                      {Vectors("inputPositions", "inp"), Vectors("inputVelocities", "inv"),
                       Typed("inputMass", "inm", MFn::kDoubleArrayData), Time("deltaTime", "dt")})
                 .Array(),
             Typed("inputPPData", "ppda").Array(),
             Vectors("outputForce", "of").Array().Output(nullptr),
         }},
    FieldType("airField", MFn::kAir,
              {DirectionRow({0, 0, 0}), Double("speed", "spd", 0.5), Double("inheritVelocity", "iv", 1),
               Bool("inheritRotation", "ir"), Bool("componentOnly", "co"), Double("spread", "spr", 0.5),
               Bool("enableSpread", "es")}),
    FieldType("dragField", MFn::kDrag, {DirectionRow({0, 0, 0}), Bool("useDirection", "ud")}),
    FieldType("gravityField", MFn::kGravity, {DirectionRow({0, 0, 0})}),
    FieldType("newtonField", MFn::kNewton, {Distance("minDistance", "min", 0.2)}),
    FieldType("radialField", MFn::kRadial, {Double("radialType", "typ")}),
    FieldType("turbulenceField", MFn::kTurbulence,
              {Double("frequency", "frq", 1), Double("phaseX", "phx"), Double("phaseY", "phy"),
               Double("phaseZ", "phz")}),
    FieldType("uniformField", MFn::kUniform, {DirectionRow({0, 0, 0})}),
    FieldType("vortexField", MFn::kVortex, {Xyz(Kind::kDouble, "axis", "ax")}),
    FieldType(
        "volumeAxisField", MFn::kVolumeAxis,
        {DirectionRow({1, 0, 0}), Double("directionalSpeed", "drs"), Bool("invertAttenuation", "ia"),
         Double("alongAxis", "alx"), Double("aroundAxis", "arx"), Double("awayFromAxis", "afa", 1),
         Double("awayFromCenter", "afc", 1), Double("turbulence", "trb"),
         Double("turbulenceSpeed", "trs", 0.2), Xyz(Kind::kDouble, "turbulenceFrequency", "tf", {1, 1, 1}),
         Xyz(Kind::kDouble, "turbulenceOffset", "to"), Double("detailTurbulence", "dtr")}),
};

const NodeTypes kParticleTypes{
    {.name = "pointEmitter",
     .base = "dynBase",
     .fn = MFn::kEmitter,
     .attributes =
         {
             Enum("emitterType", "emt", 1),
             Double("rate", "rat", 100).Keyable(),
             Distance("maxDistance", "max").Keyable(),
             Distance("minDistance", "min").Keyable(),
             DirectionRow({1, 0, 0}),
             Double("spread", "spr").Keyable(),
             Double("speed", "spd", 1).Keyable(),
             Double("speedRandom", "srnd").Keyable(),
             Color("particleColor", "pc", {0.5, 0.5, 0.5}).Keyable(),
             Enum("volumeShape", "vol"),
             XyzWithStem("volumeOffset", "vof", "vf"),
             Angle("volumeSweep", "vsw", kWholeSweep),
             Double("sectionRadius", "vsr", 0.5),
             Time("currentTime", "ct"),
             Typed("sweptGeometry", "swge"),
             // These have an element for each particle shape that is fed.
             Bool("isFull", "full").Array(),
             Time("deltaTime", "dt").Array(),
             Double("inheritFactor", "inh").Array(),
             Time("startTime", "stt").Array(),
             Int("seed", "sd").Array(),
             Typed("output", "ot").Array().Output(nullptr),
         }},
    {.name = "geoConnector",
     .fn = MFn::kGeoConnector,
     .attributes =
         {
             Time("currentTime", "ct"),
             Message("owner", "own"),
             Matrix("worldMatrix", "wm"),
             Typed("localGeometry", "lge"),
             Typed("sweptGeometry", "swg").Output(nullptr),
             Vectors("ownerPositions", "pos").Output(nullptr),
             Vectors("ownerVelocities", "vel").Output(nullptr),
             XyzWithStem("ownerCentroid", "ocd", "oc").Output(WorldCentroidOutput),
             XyzWithStem("ownerCentroidLocal", "ocl", "ol").Output(LocalCentroidOutput),
         }},
    // "lifespan" is not among these: the `particle` command adds it.
    {.name = "particle",
     .base = "deformableShape",
     .fn = MFn::kParticle,
     .attributes =
         {
             Bool("depthSort", "ds"),
             Enum("lifespanMode", "lfm"),
             Double("lifespanRandom", "lfr").Keyable(),
             Enum("particleRenderType", "prt", 3),
             Time("currentTime", "cti"),
             Time("startTime", "stt"),
             Double("inheritFactor", "inh").Keyable(),
             Bool("isFull", "ifl").Output(nullptr),
             Time("timeStepSize", "tss").Output(nullptr),
             Int("seed", "sd", 1).Array(),
             Typed("newParticles", "npt").Array(),
             Compound(
                 "fieldData", "fd",
                 {Vectors("fieldDataPosition", "fdp"), Vectors("fieldDataVelocity", "fdv"),
                  Typed("fieldDataMass", "fdm", MFn::kDoubleArrayData), Time("fieldDataDeltaTime", "fdt")})
                 .Output(nullptr),
             Typed("ppFieldData", "ppfd").Array().Output(nullptr),
             Vectors("inputForce", "ifc").Array(),
         }},
};

}  // namespace
}  // namespace host
