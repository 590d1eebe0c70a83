#pragma once

#include "host/Nodes/Deformers/Deformer.h"

// A skin's influences feed the elements of its "matrix". "weightList[row].weights[i]" is the weight of the
// one at element i; the rows of a second geometry follow those of the first.
namespace host {

struct Influence {
    int index;  ///< In "matrix".
    DagPath path;
};

/// Binds the geometry to the joints, whose present pose becomes their bind pose unless they have one.
/// Throws without joints or geometry, and for geometry that has a skin already.
Node& CreateSkin(std::string_view name, const std::vector<DagPath>& joints,
                 const std::vector<SetMember>& geometry, int maxInfluences);
/// Adds geometry, each point weighted to the joints nearest to it.
void BindGeometry(Node& skin, const std::vector<SetMember>& geometry);

/// In order of index.
std::vector<Influence> InfluencesOf(Node& skin);
/// For each of the points, a weight for each of `InfluencesOf`.
std::vector<double> SkinWeightsOf(Node& skin, const SetMember& geometry);

}  // namespace host
