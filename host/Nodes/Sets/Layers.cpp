// A display layer feeds its members' "drawOverride" from its "drawInfo", a render layer an element of their
// "renderLayerInfo" from its "renderInfo". A layer's number comes from its manager.

#include "host/Graph/Evaluate.h"
#include "host/Graph/Scene.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

AttributeRow LayerDrawInfo() {
    return Compound("drawInfo", "di",
                    {Enum("displayType", "dt"), Enum("levelOfDetail", "lod"), Bool("shading", "s", true),
                     Bool("texturing", "t", true), Bool("playback", "p", true), Bool("enabled", "e", true),
                     Bool("visibility", "v", true), Short("color", "c")});
}

const NodeTypes kLayerTypes{
    {.name = "displayLayer",
     .fn = MFn::kDisplayLayer,
     .attributes = {LayerDrawInfo(), Short("identification", "id")},
     .defaultNodes = {"defaultLayer"}},
    {.name = "renderLayer",
     .fn = MFn::kRenderLayer,
     .attributes = {Compound("renderInfo", "ri",
                             {Short("identification", "rlid"), Bool("renderable", "rndr", true),
                              Short("drawColor", "dc")}),
                    Bool("global", "g")},
     .defaultNodes = {"defaultRenderLayer"},
     .onNewScene = [] { Write(NodeNamed("defaultRenderLayer")["global"], true); }},
};

}  // namespace
}  // namespace host
