// The roots of the type hierarchy, and the plain nodes of every scene.

#include "host/Graph/Dag.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

/// An element for an instance that does not exist stands for the first.
DagPath InstanceOf(const Plug& plug) {
    const auto instance = static_cast<unsigned>(plug.Index());
    return {plug.node, instance < plug.node->InstanceCount() ? instance : 0};
}

Value LocalMatrixOutput(const Plug& plug, double time) { return LocalMatrix(*plug.node, time); }
Value WorldMatrixOutput(const Plug& plug, double time) { return WorldMatrix(InstanceOf(plug), time); }
Value ParentMatrixOutput(const Plug& plug, double time) { return ParentMatrix(InstanceOf(plug), time); }

template <Compute kMatrix>
Value InverseOutput(const Plug& plug, double time) {
    return kMatrix(plug, time).template As<MatrixData>()->inverse();
}

Value TimeOutput(const Plug&, double time) { return time; }

const NodeTypes kBasicTypes{
    {.name = "dependNode",
     .base = "",
     .fn = MFn::kDependencyNode,
     .alsoFn = {MFn::kBase, MFn::kNamedObject},
     .abstract = true,
     .attributes = {Message("message", "msg").Output(nullptr), Bool("caching", "cch"),
                    Enum("nodeState", "nds")}},
    {.name = "dagNode",
     .fn = MFn::kDagNode,
     .abstract = true,
     .attributes =
         {
             Matrix("matrix", "m").Output(LocalMatrixOutput),
             Matrix("inverseMatrix", "im").Output(InverseOutput<LocalMatrixOutput>),
             Matrix("worldMatrix", "wm").PerInstance().Output(WorldMatrixOutput),
             Matrix("worldInverseMatrix", "wim").PerInstance().Output(InverseOutput<WorldMatrixOutput>),
             Matrix("parentMatrix", "pm").PerInstance().Output(ParentMatrixOutput),
             Matrix("parentInverseMatrix", "pim").PerInstance().Output(InverseOutput<ParentMatrixOutput>),
             Bool("visibility", "v", true).Keyable(),
             Bool("intermediateObject", "io"),
             Bool("template", "tmp"),
             Color("objectColorRGB", "obcc"),
             Compound("instObjGroups", "iog",
                      {Compound("objectGroups", "og",
                                {Typed("objectGrpCompList", "gcl", MFn::kComponentListData),
                                 Int("objectGroupId", "gid"), Short("objectGrpColor", "gco", -1)})
                           .Array()})
                 .PerInstance(),
             Compound("drawOverride", "do",
                      {Enum("overrideDisplayType", "ovdt"), Enum("overrideLevelOfDetail", "ovlod"),
                       Bool("overrideShading", "ovs", true), Bool("overrideTexturing", "ovt", true),
                       Bool("overridePlayback", "ovp", true), Bool("overrideEnabled", "ove"),
                       Bool("overrideVisibility", "ovv", true), Short("overrideColor", "ovc")}),
             Compound("renderLayerInfo", "rlio",
                      {Short("renderLayerId", "rli"), Bool("renderLayerRenderable", "rlr", true),
                       Short("renderLayerColor", "rlc")})
                 .PerInstance(),
         }},
    {.name = "world", .base = "dagNode", .fn = MFn::kWorld, .abstract = true},
    {.name = "shape", .base = "dagNode", .fn = MFn::kShape, .abstract = true},
    {.name = "time",
     .fn = MFn::kTime,
     .attributes = {Time("outTime", "o").Output(TimeOutput)},
     .defaultNodes = {"time1"}},
    {.name = "unknown", .fn = MFn::kUnknown},
};

}  // namespace
}  // namespace host
