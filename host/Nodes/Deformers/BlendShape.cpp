#include "host/Nodes/Deformers/BlendShape.h"

#include "host/Graph/Connections.h"
#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Nodes/Geometry.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

// A target's element index tells the weight at which it is reached.
constexpr int kItemAtWeightZero = 5000;
constexpr int kItemsPerWeight = 1000;

Plug TargetItems(Node& blendShape, Node& base, int index) {
    const Plug ofBase = blendShape["inputTarget"].Element(GeometryIndexOf(blendShape, base));
    return ofBase.Child("inputTargetGroup").Element(index).Child("inputTargetItem");
}

AttributeRow InputTargetRow() {
    AttributeRow items = Compound("inputTargetItem", "iti", {Typed("inputGeomTarget", "igt")}).Array();
    return Compound("inputTarget", "it", {Compound("inputTargetGroup", "itg", {items}).Array()}).Array();
}

const NodeTypes kBlendShapeTypes{
    {.name = "blendShape",
     .base = "geometryFilter",
     .fn = MFn::kBlendShape,
     .attributes = {Float("weight", "w").Array().Keyable(), Enum("origin", "or", 1), InputTargetRow()}},
};

}  // namespace

void CheckBlendTarget(Node& base, Node& target) {
    const GeometryKind& kind = GeometryKindOf(base);
    if (&target == &base || target.ApiType() != base.ApiType() || kind.count(target) != kind.count(base))
        throw Error("Expected another shape with the topology of " + base.Name() + ", found " +
                    target.Name());
}

void AddBlendTarget(Node& blendShape, Node& base, int index, const DagPath& target, double fullWeight) {
    CheckBlendTarget(base, *target.node);
    const int item = RoundToInt(kItemAtWeightZero + fullWeight * kItemsPerWeight);
    Connect(WorldGeometryOf(target),
            TargetItems(blendShape, base, index).Element(item).Child("inputGeomTarget"));
    blendShape["weight"].Element(index).Materialize();
}

std::vector<Node*> BlendTargetsOf(Node& blendShape, Node& base, int index) {
    std::vector<Node*> targets;
    const Plug items = TargetItems(blendShape, base, index);
    for (const int item : items.Elements()) {
        if (const Plug source = Source(items.Element(item).Child("inputGeomTarget")))
            targets.push_back(source.node);
    }
    return targets;
}

}  // namespace host
