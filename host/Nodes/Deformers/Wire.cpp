#include "host/Nodes/Deformers/Wire.h"

#include "host/Graph/Connections.h"
#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Placement.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

const NodeTypes kWireTypes{
    {.name = "wire",
     .base = "weightGeometryFilter",
     .fn = MFn::kWire,
     .attributes = {Float("crossingEffect", "ce").Keyable(), Double("localInfluence", "li").Keyable(),
                    Double("rotation", "ro", 1).Keyable(),
                    Distance("dropoffDistance", "dds", 1).Array().Keyable(),
                    Double("scale", "sc", 1).Array().Keyable(), Typed("deformedWire", "dw").Array(),
                    Typed("baseWire", "bw").Array()}},
};

}  // namespace

DagPath WireCurveOf(const DagPath& path) {
    const DagPath shape = ShapeOf(path);
    if (shape && shape.node->HasFn(MFn::kNurbsCurve)) return shape;
    throw Error("Expected a curve, found " + path.PartialName());
}

void AddWire(Node& deformer, const DagPath& curve) {
    Node& base = CreateHelperShape("nurbsCurve", curve.Parent().node->Name() + "BaseWire");
    base.CopyContents(*curve.node);
    const DagPath holder = DagPath{&base}.Parent();
    SetWorldMatrix(holder, WorldMatrix(curve));
    Write((*holder.node)["visibility"], false);

    const Plug input = deformer["deformedWire"].NextElement();
    Connect(WorldGeometryOf(curve), input);
    Connect(WorldGeometryOf({&base}), deformer["baseWire"].Element(input.Index()));
}

Plug PlugOfWire(Node& deformer, std::string_view array, size_t wire) {
    const std::vector<int>& indices = deformer["deformedWire"].Elements();
    CheckIndex(wire, indices.size());
    return deformer[array].Element(indices[wire]);
}

}  // namespace host
