#pragma once

#include "host/Graph/Node.h"

namespace host {

/// The default nodes that list what the commands of shading make, so that the editors can find it.
enum class Listing {
    kShader,     ///< "message" into "defaultShaderList1.shaders"
    kTexture,    ///< "message" into "defaultTextureList1.textures"
    kUtility,    ///< "message" into "defaultRenderUtilityList1.utilities"
    kLight,      ///< a light shape's "lightData" into "lightList1.lights"
    kRenderSet,  ///< a shading group's "partition" into "renderPartition.sets"
};

/// Enters the node in the next free element of its list.
void List(Node& node, Listing listing);
/// Lists a light shape, and has its transform shine on everything by default.
void ListLight(Node& shape);

}  // namespace host
