// The commands of the deformers that follow a lattice, a curve, a sphere or a formula.

#include <algorithm>

#include "host/Graph/Connections.h"
#include "host/Graph/Evaluate.h"
#include "host/Mel/Deformers.h"
#include "host/Mel/Scene.h"
#include "host/Mel/Units.h"
#include "host/Nodes/Deformers/Lattice.h"
#include "host/Nodes/Deformers/NonLinear.h"
#include "host/Nodes/Deformers/Sculpt.h"
#include "host/Nodes/Deformers/Wire.h"

namespace host::mel {
namespace {

constexpr Word<int> kSculptModes[] = {{"flip", 0}, {"project", 1}, {"stretch", 2}};
constexpr Word<int> kSculptInsideModes[] = {{"ring", 0}, {"even", 1}};
constexpr Word<int> kSculptDropoffTypes[] = {{"none", 0}, {"linear", 1}};

void SetFromNumberFlag(const Call& call, std::string_view flag, const Plug& plug) {
    if (call.Has(flag)) Write(plug, FromUi(plug, call.Get(flag).ToFloat()));
}

/// A number in the UI unit.
Value QueryValue(const Plug& plug) { return ToUi(plug, Read<double>(plug)); }

Value QueryLattice(const Call& call) {
    Node& ffd = NamedDeformer(call, MFn::kFfd);
    if (call.Queried() == "geometry") return GeometryNamesOf(ffd);
    Node& lattice = DeformedLatticeOf(ffd);
    return std::vector{Read<int>(lattice["sDivisions"]), Read<int>(lattice["tDivisions"]),
                       Read<int>(lattice["uDivisions"])};
}

/// The curves by their transforms, as -wire names them, and their dropoff distances, each after its number.
Value QueryWire(const Call& call) {
    Node& wire = NamedDeformer(call, MFn::kWire);
    const std::string_view queried = call.Queried();
    if (queried == "geometry") return GeometryNamesOf(wire);
    const std::vector<int>& wires = wire["deformedWire"].Elements();
    if (queried == "wire") {
        std::vector<std::string> names;
        for (const int index : wires) {
            const Plug source = Source(wire["deformedWire"].Element(index));
            if (source) names.push_back(UniqueName(*source.node->Parents().front()));
        }
        return names;
    }
    if (queried == "dropoffDistance") {
        std::vector<double> distances;
        for (size_t i = 0; i < wires.size(); ++i) {
            const Plug plug = PlugOfWire(wire, "dropoffDistance", i);
            distances.push_back(ToUi(plug, Read<double>(plug)));
        }
        return distances;
    }
    return QueryValue(wire[queried]);
}

Value QuerySculpt(const Call& call) {
    Node& sculpt = NamedDeformer(call, MFn::kSculpt);
    const std::string_view queried = call.Queried();
    if (queried == "geometry") return GeometryNamesOf(sculpt);
    if (queried == "mode") return WordFor(kSculptModes, Read<int>(sculpt["mode"]));
    if (queried == "insideMode") return WordFor(kSculptInsideModes, Read<int>(sculpt["insideMode"]));
    if (queried == "dropoffType") return WordFor(kSculptDropoffTypes, Read<int>(sculpt["dropoffType"]));
    return QueryValue(sculpt[queried == "maxDisplacement" ? "maximumDisplacement" : "dropoffDistance"]);
}

/// A value that the kind of the deformer does not have is refused.
Value QueryNonLinear(const Call& call) {
    Node& deformer = NamedDeformer(call, MFn::kNonLinear);
    const std::string_view queried = call.Queried();
    if (queried == "geometry") return GeometryNamesOf(deformer);
    const Plug plug = FindPlug(deformer, queried);
    if (!plug) throw Error(deformer.Name() + " has no " + std::string(queried) + ".");
    return QueryValue(plug);
}

Value RunLattice(const Call& call) {
    if (call.Has("edit")) return EditGeometry(call, MFn::kFfd);
    if (call.IsQuery()) return QueryLattice(call);
    Divisions divisions{2, 5, 2};
    if (const std::vector<Value> given = call.Values("divisions"); !given.empty()) {
        const auto count = [&](size_t axis) {
            return static_cast<unsigned>(std::max(given[axis].ToInt(), 0));
        };
        divisions = {count(0), count(1), count(2)};
    }
    Node& ffd = CreateFfd(call.String("name"), divisions, GeometryOf(call));
    if (call.Bool("objectCentered", false)) {
        FitBaseLattice(ffd);
        ResetLattice(ffd);
    }
    Node& lattice = *DeformedLatticeOf(ffd).Parents().front();
    SelectOnly(lattice);
    return std::vector{ffd.Name(), UniqueName(lattice), UniqueName(*BaseLatticeOf(ffd).Parents().front())};
}

Value RunWire(const Call& call) {
    if (call.Has("edit")) return EditGeometry(call, MFn::kWire);
    if (call.IsQuery()) return QueryWire(call);
    std::vector<DagPath> curves;
    for (const Value& name : call.Values("wire")) curves.push_back(WireCurveOf(PathNamed(name.ToString())));
    const std::vector<Value> dropoffs = call.Values("dropoffDistance");
    for (size_t i = 0; i < dropoffs.size(); i += 2) CheckIndex(dropoffs[i].ToInt(), curves.size());

    Node& wire = MakeDeformer(call, "wire", GeometryOf(call));
    std::vector names{wire.Name()};
    for (const DagPath& curve : curves) {
        AddWire(wire, curve);
        names.push_back(curve.Parent().PartialName());
    }
    for (size_t i = 0; i < dropoffs.size(); i += 2) {
        const Plug plug = PlugOfWire(wire, "dropoffDistance", dropoffs[i].ToInt());
        Write(plug, FromUi(plug, dropoffs[i + 1].ToFloat()));
    }
    for (const char* flag : {"envelope", "crossingEffect", "localInfluence"})
        SetFromNumberFlag(call, flag, wire[flag]);
    return names;
}

Value RunSculpt(const Call& call) {
    if (call.Has("edit")) return EditGeometry(call, MFn::kSculpt);
    if (call.IsQuery()) return QuerySculpt(call);
    const int mode = MeaningOf(kSculptModes, call.String("mode", "stretch"));
    const int insideMode = MeaningOf(kSculptInsideModes, call.String("insideMode", "even"));
    const int dropoffType = MeaningOf(kSculptDropoffTypes, call.String("dropoffType", "linear"));

    Node& sculpt = MakeDeformer(call, "sculpt", GeometryOf(call));
    Write(sculpt["mode"], mode);
    Write(sculpt["insideMode"], insideMode);
    Write(sculpt["dropoffType"], dropoffType);
    // The command's own default, not the node's.
    constexpr double kMaxDisplacement = 0.1;
    const Plug displacement = sculpt["maximumDisplacement"];
    Write(displacement, FromUi(displacement, call.Float("maxDisplacement", kMaxDisplacement)));
    SetFromNumberFlag(call, "dropoffDistance", sculpt["dropoffDistance"]);
    const SculptTools tools = CreateSculptTools(sculpt);
    SelectOnly(tools.sculptor);
    return std::vector{sculpt.Name(), UniqueName(tools.sculptor), UniqueName(tools.stretchOrigin)};
}

/// The kind that -type names. Throws when a flag gives a value that only other kinds have.
const NonLinearKind& NonLinearKindOf(const Call& call) {
    const std::string word = call.Get("type").ToString();
    const auto kinds = NonLinearKinds();
    const auto kind =
        std::find_if(kinds.begin(), kinds.end(), [&](const auto& each) { return each.word == word; });
    if (kind == kinds.end()) throw Error("Expected a kind of nonlinear deformer, found \"" + word + "\".");
    for (const NonLinearKind& other : kinds) {
        for (const AttributeRow& value : other.values) {
            if (call.Has(value.longName) &&
                !FindNodeType(kind->handleType)->Attributes().Find(value.longName))
                throw Error("A " + word + " deformer has no " + value.longName + ".");
        }
    }
    return *kind;
}

Value RunNonLinear(const Call& call) {
    if (call.Has("edit")) return EditGeometry(call, MFn::kNonLinear);
    if (call.IsQuery()) return QueryNonLinear(call);
    const NonLinearKind& kind = NonLinearKindOf(call);
    Node& deformer = CreateNonLinear(kind, call.String("name"), GeometryOf(call));
    for (const AttributeRow& value : kind.values)
        SetFromNumberFlag(call, value.longName, deformer[value.longName]);
    Node& handle = *Source(deformer["matrix"]).node;
    SelectOnly(handle);
    return std::vector{deformer.Name(), UniqueName(handle)};
}

/// Each value of each kind is a flag under the names of its attribute.
std::vector<Flag> NonLinearFlags() {
    std::vector<Flag> flags{kEditFlag, kQueryFlag, kGeometryFlag, {"n", "name", "s"}, {"typ", "type", "s"}};
    for (const NonLinearKind& kind : NonLinearKinds()) {
        for (const AttributeRow& value : kind.values) {
            const auto isSame = [&](const Flag& flag) { return flag.longName == value.longName; };
            if (std::none_of(flags.begin(), flags.end(), isSame))
                flags.push_back({value.shortName, value.longName, "f", Flag::kQueryable});
        }
    }
    return flags;
}

const CommandFamily kShapingDeformerCommands{
    {"lattice",
     RunLattice,
     {0, kMany},
     {kEditFlag,
      kQueryFlag,
      kGeometryFlag,
      {"n", "name", "s"},
      {"dv", "divisions", "iii", Flag::kQueryable},
      {"oc", "objectCentered", "b"}}},
    {"wire",
     RunWire,
     {0, kMany},
     {kEditFlag,
      kQueryFlag,
      kGeometryFlag,
      kFrontOfChainFlag,
      {"n", "name", "s"},
      {"w", "wire", "s", Flag::kRepeatable | Flag::kQueryable},
      {"dds", "dropoffDistance", "if", Flag::kRepeatable | Flag::kQueryable},
      {"en", "envelope", "f", Flag::kQueryable},
      {"ce", "crossingEffect", "f", Flag::kQueryable},
      {"li", "localInfluence", "f", Flag::kQueryable}}},
    {"sculpt",
     RunSculpt,
     {0, kMany},
     {kEditFlag,
      kQueryFlag,
      kGeometryFlag,
      kFrontOfChainFlag,
      {"n", "name", "s"},
      {"m", "mode", "s", Flag::kQueryable},
      {"im", "insideMode", "s", Flag::kQueryable},
      {"mxd", "maxDisplacement", "f", Flag::kQueryable},
      {"drt", "dropoffType", "s", Flag::kQueryable},
      {"dds", "dropoffDistance", "f", Flag::kQueryable}}},
    {"nonLinear", RunNonLinear, {0, kMany}, NonLinearFlags()},
};

}  // namespace
}  // namespace host::mel
