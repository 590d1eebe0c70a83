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

Value RunLattice(const Call& call) {
    if (call.Has("edit")) return EditGeometry(call, MFn::kFfd);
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
    const int mode = MeaningOf(kSculptModes, call.String("mode", "stretch"));
    const int insideMode = MeaningOf(kSculptInsideModes, call.String("insideMode", "even"));
    const int dropoffType = MeaningOf(kSculptDropoffTypes, call.String("dropoffType", "linear"));

    Node& sculpt = MakeDeformer(call, "sculpt", GeometryOf(call));
    Write(sculpt["mode"], mode);
    Write(sculpt["insideMode"], insideMode);
    Write(sculpt["dropoffType"], dropoffType);
    SetFromNumberFlag(call, "maxDisplacement", sculpt["maximumDisplacement"]);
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
    std::vector<Flag> flags{kEditFlag, kGeometryFlag, {"n", "name", "s"}, {"typ", "type", "s"}};
    for (const NonLinearKind& kind : NonLinearKinds()) {
        for (const AttributeRow& value : kind.values) {
            const auto isSame = [&](const Flag& flag) { return flag.longName == value.longName; };
            if (std::none_of(flags.begin(), flags.end(), isSame))
                flags.push_back({value.shortName, value.longName, "f"});
        }
    }
    return flags;
}

const CommandFamily kShapingDeformerCommands{
    {"lattice",
     RunLattice,
     {0, kMany},
     {kEditFlag,
      kGeometryFlag,
      {"n", "name", "s"},
      {"dv", "divisions", "iii"},
      {"oc", "objectCentered", "b"}}},
    {"wire",
     RunWire,
     {0, kMany},
     {kEditFlag,
      kGeometryFlag,
      kFrontOfChainFlag,
      {"n", "name", "s"},
      {"w", "wire", "s", Flag::kRepeatable},
      {"dds", "dropoffDistance", "if", Flag::kRepeatable},
      {"en", "envelope", "f"},
      {"ce", "crossingEffect", "f"},
      {"li", "localInfluence", "f"}}},
    {"sculpt",
     RunSculpt,
     {0, kMany},
     {kEditFlag,
      kGeometryFlag,
      kFrontOfChainFlag,
      {"n", "name", "s"},
      {"m", "mode", "s"},
      {"im", "insideMode", "s"},
      {"mxd", "maxDisplacement", "f"},
      {"drt", "dropoffType", "s"},
      {"dds", "dropoffDistance", "f"}}},
    {"nonLinear", RunNonLinear, {0, kMany}, NonLinearFlags()},
};

}  // namespace
}  // namespace host::mel
