// A layer feeds its members: "drawInfo" their "drawOverride", "renderInfo" their "renderLayerInfo".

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
     .attributes = {LayerDrawInfo(), Compound("renderInfo", "ri",
                                              {Short("identification", "rlid"),
                                               Bool("renderable", "rndr", true), Short("drawColor", "dc")})},
     .defaultNodes = {"defaultRenderLayer"}},
};

}  // namespace
}  // namespace host
