#include "importer/Builders/Textures.h"

#include <YRT/Core/ImageData.h>
#include <YRT/Shading/BumpMap.h>
#include <YRT/Shading/CubeMap.h>
#include <YRT/Shading/Lambert.h>
#include <YRT/Shading/SphereMap.h>
#include <YRT/Shading/TexPlacement2D.h>
#include <maya/MDGModifier.h>
#include <maya/MPlugArray.h>

#include <unordered_set>

#include "importer/Builders/Builder.h"
#include "importer/MelCommand.h"
#include "importer/Values.h"

namespace YRT::Importer {
namespace {

constexpr ValueRow<XTexPlacement2D> kPlacement2DValues[] = {
    {"tfu", From<&XTexPlacement2D::GetTranslateFrameU>}, {"tfv", From<&XTexPlacement2D::GetTranslateFrameV>},
    {"rf", From<&XTexPlacement2D::GetRotateFrame>},      {"mu", From<&XTexPlacement2D::GetIsMirroredU>},
    {"mv", From<&XTexPlacement2D::GetIsMirroredV>},      {"s", From<&XTexPlacement2D::GetIsStaggered>},
    {"wu", From<&XTexPlacement2D::GetIsWrappedU>},       {"wv", From<&XTexPlacement2D::GetIsWrappedV>},
    {"reu", From<&XTexPlacement2D::GetRepeatU>},         {"rev", From<&XTexPlacement2D::GetRepeatV>},
    {"ofu", From<&XTexPlacement2D::GetOffsetU>},         {"ofv", From<&XTexPlacement2D::GetOffsetV>},
    {"r", From<&XTexPlacement2D::GetRotateUV>},          {"nu", From<&XTexPlacement2D::GetNoiseU>},
    {"nv", From<&XTexPlacement2D::GetNoiseV>},
};

struct PlacementLink {
    const char* source;                ///< on the place2dTexture node
    const char* destination = source;  ///< on the file node
};

// clang-format off
constexpr PlacementLink kPlacementLinks[] = {
    {"vertexCameraOne"}, {"noiseUV"}, {"wrapU"}, {"wrapV"},
    {"outUV", "uvCoord"}, {"outUvFilterSize", "uvFilterSize"},
    {"vertexUvOne"}, {"vertexUvTwo"}, {"vertexUvThree"},
    {"offset"}, {"rotateFrame"}, {"translateFrame"}, {"stagger"}, {"coverage"},
    {"rotateUV"}, {"mirrorU"}, {"mirrorV"}, {"repeatUV"},
};
// clang-format on

constexpr const char* kCubeFaces[XCubeMap::kNumFaces] = {"left", "right", "top", "bottom", "front", "back"};

MStatus CreateFileNode(const XImageData* image, MFnDependencyNode& file) {
    MStatus status;
    file.create("file", &status);
    IMPORT_CHECK(status);
    if (!image) return MS::kSuccess;
    IMPORT_TRY(Rename(file, image->GetName()));
    return SetPlugValue(file, "ftn", MString(image->GetFileName()));
}

MStatus CreateFileTexture(ImportContext&, XTexPlacement2D& placement) {
    MStatus status;
    MFnDependencyNode place;
    place.create("place2dTexture", &status);
    IMPORT_CHECK(status);
    IMPORT_TRY(Rename(place, placement.GetName()));
    MyMayaLookup::Attach(placement).SetHostObject(place.object());
    IMPORT_TRY(ApplyValues(place, placement, kPlacement2DValues));

    MFnDependencyNode file;
    IMPORT_TRY(CreateFileNode(placement.GetImage(), file));
    for (const PlacementLink& link : kPlacementLinks)
        IMPORT_CHECK(ConnectPlugs(place.object(), file.object(), link.source, link.destination));
    return MS::kSuccess;
}

MStatus CreateMapNode(XTexture& map, const char* type) {
    MStatus status;
    MFnDependencyNode fn;
    const MObject created = fn.create(type, map.GetName(), &status);
    return RecordNode(map, fn, created, status);
}

/// Each map takes a further element of the placement's matrix array.
MStatus ConnectPlacementMatrix(const MObject& placement, const MObject& map) {
    MPlug matrices, destination;
    IMPORT_CHECK(FindPlug(placement, "worldInverseMatrix", matrices));
    IMPORT_CHECK(FindPlug(map, "placementMatrix", destination));
    const unsigned index = matrices.numElements();

    MDGModifier modifier;
    IMPORT_CHECK(SizeCommand(CommandName(placement) + ".worldInverseMatrix", index + 1).Queue(modifier));
    MStatus status;
    const MPlug source = matrices.elementByLogicalIndex(index, &status);
    IMPORT_CHECK(status);
    IMPORT_CHECK(modifier.connect(source, destination));
    return Shown(modifier.doIt());
}

}  // namespace

MStatus CreateTextures(ImportContext& context) {
    return BuildEach<XTexPlacement2D>(context, CreateFileTexture, "Failed to create texture node ");
}

MObject GetFileTextureNode(const XBase* placement) {
    MPlugArray destinations;
    if (MPlug wrap; FindPlug(GetHostObject(placement), "wrapV", wrap))
        wrap.connectedTo(destinations, false, true);
    return destinations.length() > 0 ? destinations[0].node() : MObject::kNullObj;
}

MStatus ConnectTexture(const XBase* input, const XBase& node, const char* attribute, const char* output) {
    if (!input || !input->HasFn(XFn::kTexPlacement2D)) return MS::kSuccess;
    return ConnectObjectToNodeAttribute(GetFileTextureNode(input), &node, output, attribute);
}

MStatus CreateBumpMap(XBumpMap& map) {
    IMPORT_TRY(CreateMapNode(map, "bump2d"));
    IMPORT_TRY(SetPlugValue(MFnDependencyNode(GetHostObject(&map)), "bumpDepth", double{map.GetBumpDepth()}));
    ConnectTexture(map.GetPlacement(), map, "bumpValue", "outAlpha");
    return MS::kSuccess;
}

MStatus CreateCubeMap(XCubeMap& map) {
    IMPORT_TRY(CreateMapNode(map, "envCube"));
    for (std::size_t face = 0; face < XCubeMap::kNumFaces; ++face)
        IMPORT_CHECK(ConnectTexture(map.GetInput(face), map, kCubeFaces[face]));
    return MS::kSuccess;
}

MStatus CreateSphereMap(XSphereMap& map) {
    IMPORT_TRY(CreateMapNode(map, "envSphere"));
    ConnectTexture(map.GetImage(), map, "image");
    return MS::kSuccess;
}

MStatus ConnectPlacement3D(ImportContext& context) {
    std::unordered_set<const XEnvmapBaseTexture*> seen;
    for (const XLambert* material : context.List<XLambert>()) {
        const XEnvmapBaseTexture* const map = material->GetEnvMap();
        if (GetHostObject(map).isNull() || !seen.insert(map).second) continue;
        // A file may name any node as the placement, but only one in the hierarchy has a matrix.
        const MObject placement = GetHostObject(map->GetPlacement());
        if (placement.hasFn(MFn::kDagNode)) IMPORT_TRY(ConnectPlacementMatrix(placement, GetHostObject(map)));
    }
    return MS::kSuccess;
}

}  // namespace YRT::Importer
