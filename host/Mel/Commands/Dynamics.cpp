// Making particles and emitters, and wiring them to each other and to fields.

#include <maya/MDistance.h>

#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Mel/Command.h"
#include "host/Mel/Scene.h"
#include "host/Mel/Units.h"
#include "host/Mel/Words.h"
#include "host/Nodes/Rows.h"
#include "host/Nodes/Sets/Sets.h"

namespace host::mel {
namespace {

enum class Emission { kDirectional, kOmni, kSurface, kCurve, kVolume };

constexpr Word<Emission> kEmissionWords[] = {
    {"direction", Emission::kDirectional}, {"omni", Emission::kOmni},     {"surface", Emission::kSurface},
    {"curve", Emission::kCurve},           {"volume", Emission::kVolume},
};

/// An array takes part with a new element.
void ConnectNext(const Plug& source, const Plug& destination) {
    Connect(source.IsArray() ? source.NextElement() : source,
            destination.IsArray() ? destination.NextElement() : destination);
}

void FollowTime(Node& node) { Connect(NodeNamed("time1")["outTime"], node["currentTime"]); }

Value CreateParticles(const Call& call) {
    Node& transform = CreateNode("transform", call.String("name", "particle#"));
    Node& shape = CreateNode("particle", ShapeNameFor(transform.Name()), &transform);
    // The attribute starts at 0, as any that addAttr makes; the command then sets it.
    shape.AddAttribute(attr::Double("lifespan", "lifespan").Keyable());
    Write(shape["lifespan"], 1.0);
    FollowTime(shape);
    AddToSet(NodeNamed("initialParticleSE"), {{&shape}});
    SelectOnly(transform);
    return std::vector{UniqueName(transform), UniqueName(shape)};
}

/// The plug that gives a shape's geometry in its own space. Throws when there is none.
Plug LocalGeometryOf(const DagPath& object) {
    if (const DagPath shape = ShapeOf(object)) {
        for (const char* name : {"outMesh", "local", "latticeOutput"}) {
            if (const Plug plug = FindPlug(*shape.node, name)) return plug;
        }
    }
    throw Error("Expected a mesh, curve, surface or lattice, found " + object.PartialName());
}

void EmitFrom(const DagPath& shape, const Plug& geometry, Node& emitter) {
    Node& connector = CreateNode("geoConnector");
    FollowTime(connector);
    Connect((*shape.node)["message"], connector["owner"]);
    Connect(geometry, connector["localGeometry"]);
    Connect((*shape.node)["worldMatrix"].Element(shape.instance), connector["worldMatrix"]);
    Connect(connector["sweptGeometry"], emitter["sweptGeometry"]);
    Connect(connector["ownerVelocities"], emitter["ownerVelData"]);
    Connect(connector["ownerPositions"], emitter["ownerPosData"]);
    Connect(connector["ownerCentroidLocal"], emitter["translate"]);
    Connect(connector["ownerCentroid"], emitter["ownerCentroid"]);
}

Value QueryEmitter(const Call& call) {
    if (call.Objects().size() != 1) throw Error("Expected one emitter to query.");
    Node& emitter = NodeNamed(call.Object(0));
    if (!emitter.HasFn(MFn::kEmitter)) throw Error("Expected an emitter, found " + emitter.Name());
    const std::string_view queried = call.Queried();
    if (queried == "type") return WordFor(kEmissionWords, Read<Emission>(emitter["emitterType"]));
    if (queried == "rate") return Read<double>(emitter["rate"]);
    return ReadForUi(emitter["translate"]);
}

/// At the position if one is given, else on the named or selected object, else at the origin.
Value CreateEmitter(const Call& call) {
    if (call.IsQuery()) return QueryEmitter(call);
    const Emission emission = MeaningOf(kEmissionWords, call.String("type", "omni"));
    const std::vector<DagPath> owners =
        call.Has("position") ? std::vector<DagPath>() : PathsOf(ObjectsOrSelection(call));
    if (owners.size() > 1) throw Error("Expected one object to emit from.");
    const Plug geometry = owners.empty() ? Plug() : LocalGeometryOf(owners[0]);
    const DagPath shape = geometry ? ShapeOf(owners[0]) : DagPath();

    Node& emitter =
        CreateNode("pointEmitter", call.String("name", "emitter#"), shape ? shape.Parent().node : nullptr);
    Write(emitter["emitterType"], emission);
    if (call.Has("rate")) Write(emitter["rate"], call.Get("rate").ToFloat());
    size_t axis = 0;
    for (const Value& coordinate : call.Values("position"))
        Write(emitter["translate"].Child(axis++), MDistance::uiToInternal(coordinate.ToFloat()));
    FollowTime(emitter);
    SelectOnly(emitter);
    if (!shape) return std::vector{UniqueName(emitter)};

    EmitFrom(shape, geometry, emitter);
    return std::vector{shape.Parent().PartialName(), UniqueName(emitter)};
}

void FeedParticles(Node& emitter, Node& particles) {
    ConnectNext(emitter["output"], particles["newParticles"]);
    ConnectNext(particles["timeStepSize"], emitter["deltaTime"]);
    for (const char* name : {"isFull", "inheritFactor", "startTime", "seed"})
        ConnectNext(particles[name], emitter[name]);
}

void ActOnParticles(Node& field, Node& particles) {
    ConnectNext(particles["ppFieldData"], field["inputPPData"]);
    ConnectNext(particles["fieldData"], field["inputData"]);
    ConnectNext(field["outputForce"], particles["inputForce"]);
}

/// The nodes that the uses of the flag name, which must be of that kind.
std::vector<Node*> NodesOfFlag(const Call& call, std::string_view flag, MFn::Type kind) {
    std::vector<Node*> nodes;
    for (const Value& name : call.Values(flag)) {
        nodes.push_back(&NodeNamed(name.ToString()));
        if (!nodes.back()->HasFn(kind))
            throw Error("Flag -" + std::string(flag) + " cannot take " + name.ToString() + ".");
    }
    return nodes;
}

Value ConnectDynamic(const Call& call) {
    const std::vector<Node*> emitters = NodesOfFlag(call, "emitters", MFn::kEmitter);
    const std::vector<Node*> fields = NodesOfFlag(call, "fields", MFn::kField);
    if (emitters.empty() && fields.empty()) throw Error("Expected flag -emitters or -fields.");

    std::vector<Node*> shapes;
    for (const DagPath& target : TargetsOf(call)) {
        const DagPath shape = ShapeOf(target);
        if (!shape || !shape.node->HasFn(MFn::kParticle))
            throw Error("Expected particles, found " + target.PartialName());
        shapes.push_back(shape.node);
    }

    std::vector<std::string> names;
    for (Node* particles : shapes) {
        for (Node* emitter : emitters) FeedParticles(*emitter, *particles);
        for (Node* field : fields) ActOnParticles(*field, *particles);
        names.push_back(UniqueName(*particles));
    }
    return names;
}

const CommandFamily kDynamicsCommands{
    {"particle", CreateParticles, {}, {{"n", "name", "s"}}},
    {"emitter",
     CreateEmitter,
     {0, 1},
     {kQueryFlag,
      {"n", "name", "s"},
      {"typ", "type", "s", Flag::kQueryable},
      {"r", "rate", "f", Flag::kQueryable},
      {"pos", "position", "fff", Flag::kQueryable}}},
    {"connectDynamic",
     ConnectDynamic,
     {0, kMany},
     {{"em", "emitters", "s", Flag::kRepeatable}, {"f", "fields", "s", Flag::kRepeatable}}},
};

}  // namespace
}  // namespace host::mel
