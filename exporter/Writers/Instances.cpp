#include "exporter/Writers/Instances.h"

#include <maya/MFnMesh.h>
#include <maya/MObjectArray.h>

#include <algorithm>

#include "exporter/Writers/Chunk.h"
#include "exporter/Writers/Materials.h"
#include "exporter/Writers/MeshData.h"

namespace YRTExport {
namespace {

int GetShadingGroupMaterialId(const MObject& shadingGroup) {
    MStatus status;
    const MPlug input = FindPlug(shadingGroup, "surfaceShader", &status);
    return Check(status) ? GetMaterialId(FirstConnectedNode(input, kSources)) : 0;
}

void WriteMaterialGroup(XFStream& stream, int materialId, std::span<const int> faces) {
    stream.WriteLine("MATERIAL_GROUP {");
    stream.IncIndent();
    stream.WriteInt("material_id", materialId);
    stream.WriteLine("num_face_indices ", faces.size());
    stream.WriteIntRow(faces);
    stream.CloseBlock();
}

/// `groupOfFace` holds positions in `materialIds`, and -1 for a face that has no shading group.
void WriteMaterialGroups(XFStream& stream, const std::vector<int>& materialIds,
                         const MIntArray& groupOfFace) {
    std::vector<std::vector<int>> faces(materialIds.size());
    std::vector<int> unshaded;
    for (unsigned face = 0; face < groupOfFace.length(); ++face) {
        const auto group = static_cast<std::size_t>(groupOfFace[face]);
        (group < faces.size() ? faces[group] : unshaded).push_back(static_cast<int>(face));
    }
    for (std::size_t group = 0; group < faces.size(); ++group)
        WriteMaterialGroup(stream, materialIds[group], faces[group]);
    if (!unshaded.empty()) WriteMaterialGroup(stream, 0, unshaded);
}

bool WriteMeshInstance(XFStream& stream, const MDagPath& instance) {
    MStatus status;
    const MFnMesh mesh(instance, &status);
    YRT_TRY(status);
    if (gExportOptions->version >= 4) {
        std::vector<UvLink> links;
        YRT_TRY(ReadUvLinks(mesh, links));
        std::erase_if(links, [](const UvLink& link) { return link.textureId == 0; });
        stream.WriteLine("num_uv_sets ", links.size());
        for (const UvLink& link : links)
            stream.WriteLine('\t', link.textureId, ' ', SpacesToUnderscores(link.setName.asChar()), '\n');
    }

    MObjectArray groups;
    MIntArray groupOfFace;
    YRT_TRY(mesh.getConnectedShaders(instance.instanceNumber(), groups, groupOfFace));
    std::vector<int> materialIds;
    for (unsigned i = 0; i < groups.length(); ++i)
        materialIds.push_back(GetShadingGroupMaterialId(groups[i]));
    if (materialIds.size() == 1) {
        stream.WriteInt("material", materialIds.front());
    } else if (std::any_of(materialIds.begin(), materialIds.end(), [](int id) { return id != 0; })) {
        WriteMaterialGroups(stream, materialIds, groupOfFace);
    }
    return true;
}

/// That of the first shading group which has a surface shader, whichever instance it holds.
int FindShapeMaterialId(const MObject& shape) {
    for (const MObject& node : ConnectedNodes(shape, kDestinations)) {
        if (node.hasFn(MFn::kShadingEngine) &&
            !FirstConnectedNode(FindPlug(node, "surfaceShader"), kSources).isNull())
            return GetShadingGroupMaterialId(node);
    }
    return 0;
}

int GetShapeMaterialId(const MObject& shape) {
    const auto [known, isNew] = GetSceneNodeTable()->GetSurfaceMaterialIds().try_emplace(shape);
    if (isNew) known->second = FindShapeMaterialId(shape);
    return known->second;
}

/// The lines of an INSTANCE block that follow "object_id".
bool WriteInstanceBody(XFStream& stream, const MDagPath& instance) {
    if (instance.apiType() == MFn::kMesh) return WriteMeshInstance(stream, instance);
    if (gExportOptions->version >= 4) stream.WriteInt("num_uv_sets", 0);
    if (instance.apiType() == MFn::kNurbsSurface)
        stream.WriteInt("material", GetShapeMaterialId(instance.node()));
    return true;
}

/// False, after an error is shown, for a mesh that has no data. The export goes on without it.
bool CanBeInstanced(const MObject& shape, const MObject& transform) {
    MStatus status;
    if (shape.apiType() == MFn::kMesh) MFnMesh(shape, &status);
    if (!status) ShowError("Failed to attach function set to child of " + FullPath(transform));
    return status;
}

}  // namespace

bool WriteInstanceList(XFStream& stream, const MObject& transform, std::span<const MObject> shapes) {
    stream.WriteLine("INSTANCE_LIST");
    stream.OpenBlock();
    for (const MObject& shape : shapes) {
        // The handle of a non-linear deformer is written among the deformers.
        if (shape.hasFn(MFn::kDeformFunc) || !CanBeInstanced(shape, transform)) continue;
        MDagPath instance;
        YRT_TRY(MDagPath::getAPathTo(transform, instance));
        YRT_TRY(instance.push(shape));

        stream.WriteLine("INSTANCE ", PartialPath(shape), " {");
        stream.IncIndent();
        stream.WriteInt("object_id", GetSceneNodeTable()->GetId(shape));
        YRT_TRY(WriteInstanceBody(stream, instance));
        stream.CloseBlock();
    }
    return stream.CloseBlock();
}

}  // namespace YRTExport
