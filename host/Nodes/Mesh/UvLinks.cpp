#include "host/Nodes/Mesh/UvLinks.h"

#include <algorithm>
#include <unordered_set>

#include "host/Graph/Connections.h"
#include "host/Graph/Error.h"
#include "host/Graph/Scene.h"
#include "host/Nodes/Rows.h"

namespace host {
namespace {

using namespace attr;

bool Is2dTexture(const Node& node) { return node.HasFn(MFn::kTexture2d) || node.HasFn(MFn::kFileTexture); }

/// Where a chooser feeds a texture: at its placement, if it has one.
Plug UvInputOf(Node& texture) {
    const Plug input = texture["uvCoord"];
    const Plug source = Source(input);
    return source && source.node->HasFn(MFn::kPlace2dTexture) ? (*source.node)["uvCoord"] : input;
}

Node* UvChooserOf(Node& texture) {
    const Plug source = Source(UvInputOf(texture));
    return source && source.node->HasFn(MFn::kUvChooser) ? source.node : nullptr;
}

/// The element of the chooser's "uvSets" that one of the mesh's sets feeds; null when there is none.
Plug ChoiceFor(Node& mesh, const Node* chooser) {
    if (!chooser) return {};
    const Plug sets = mesh["uvSet"];
    for (const int index : sets.Elements()) {
        for (const Plug& choice : Destinations(sets.Element(index).Child("uvSetName"))) {
            if (choice.node == chooser) return choice;
        }
    }
    return {};
}

/// The shading nodes that feed the groups' surface shaders, breadth first.
std::vector<Node*> ShadingNetwork(const std::vector<Node*>& shadingGroups) {
    std::vector<Node*> network;
    std::unordered_set<Node*> seen;
    const auto visit = [&](const Plug& source) {
        if (!source || source.node->IsDag() || source.node->HasFn(MFn::kUvChooser)) return;
        if (seen.insert(source.node).second) network.push_back(source.node);
    };
    for (Node* group : shadingGroups) visit(Source((*group)["surfaceShader"]));
    for (size_t i = 0; i < network.size(); ++i) {
        for (const auto& [key, link] : Links(*network[i])) visit(link.source);
    }
    return network;
}

const NodeTypes kUvChooserType{
    {.name = "uvChooser",
     .fn = MFn::kUvChooser,
     .attributes = {String("uvSets", "uvs").Array(),
                    Compound("outUv", "ouv", {Float("outU", "ou"), Float("outV", "ov")})}},
};

}  // namespace

std::vector<Plug> UvSetsLinkedTo(Node& texture) {
    if (!Is2dTexture(texture)) throw Error("Expected a 2D texture, found " + texture.Name());
    std::vector<Plug> sets;
    if (Node* chooser = UvChooserOf(texture)) {
        const Plug choices = (*chooser)["uvSets"];
        for (const int index : choices.Elements()) {
            if (const Plug set = Source(choices.Element(index))) sets.push_back(set);
        }
    }
    return sets;
}

std::vector<Node*> TexturesLinkedTo(const Plug& uvSetName) {
    std::vector<Node*> textures;
    for (const Plug& choice : Destinations(uvSetName)) {
        if (!choice.node->HasFn(MFn::kUvChooser)) continue;
        for (const Plug& fed : Destinations((*choice.node)["outUv"])) {
            std::vector<Node*> candidates{fed.node};
            if (fed.node->HasFn(MFn::kPlace2dTexture)) {
                for (const auto& [key, link] : Links(*fed.node)) {
                    for (const Plug& destination : link.destinations) candidates.push_back(destination.node);
                }
            }
            for (Node* candidate : candidates) {
                if (Is2dTexture(*candidate) && UvChooserOf(*candidate) == choice.node &&
                    std::find(textures.begin(), textures.end(), candidate) == textures.end())
                    textures.push_back(candidate);
            }
        }
    }
    return textures;
}

void LinkUvSet(const Plug& uvSetName, Node& texture) {
    if (!uvSetName.node->HasFn(MFn::kMesh) || uvSetName.attribute->Name() != "uvSetName" ||
        !uvSetName.IsResolved()) {
        throw Error("Expected the uvSetName of a mesh, found " + uvSetName.Name());
    }
    if (!Is2dTexture(texture)) throw Error("Expected a 2D texture, found " + texture.Name());

    Node* chooser = UvChooserOf(texture);
    if (!chooser) {
        chooser = &CreateNode("uvChooser");
        Connect((*chooser)["outUv"], UvInputOf(texture));
    }
    if (const Plug previous = ChoiceFor(*uvSetName.node, chooser)) RemoveElement(previous);
    Connect(uvSetName, (*chooser)["uvSets"].NextElement());
}

std::vector<Node*> TexturesOfUvSet(Node& mesh, size_t uvSet, const std::vector<Node*>& shadingGroups) {
    std::vector<Node*> textures;
    for (Node* node : ShadingNetwork(shadingGroups)) {
        if (!Is2dTexture(*node)) continue;
        const Plug choice = ChoiceFor(mesh, UvChooserOf(*node));
        const size_t chosen = choice ? Source(choice).Parent().Index() : 0;
        if (chosen == uvSet) textures.push_back(node);
    }
    return textures;
}

}  // namespace host
