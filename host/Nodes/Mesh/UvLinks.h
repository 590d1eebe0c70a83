#pragma once

#include "host/Graph/Dag.h"

namespace host {

/// Makes a texture use a mesh's uv set, through a uvChooser in front of its 2D placement.
void LinkUvSet(const Plug& uvSetName, Node& texture);

/// The "uvSetName" plugs of the mesh sets that the texture is linked to.
std::vector<Plug> UvSetsLinkedTo(Node& texture);
/// The textures that are linked to the set of that "uvSetName".
std::vector<Node*> TexturesLinkedTo(const Plug& uvSetName);

/// The 2D textures in these shading groups' networks that use the mesh's uv set. A texture that is linked
/// to none of its sets uses the first.
std::vector<Node*> TexturesOfUvSet(Node& mesh, size_t uvSet, const std::vector<Node*>& shadingGroups);

}  // namespace host
