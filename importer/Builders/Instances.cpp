#include "importer/Builders/Instances.h"

#include <YRT/Core/Instance.h>
#include <YRT/Geometry/Shape.h>
#include <YRT/Rigging/Bone.h>
#include <YRT/Shading/Material.h>
#include <maya/MDagPath.h>
#include <maya/MFnSet.h>
#include <maya/MFnTransform.h>
#include <maya/MItMeshPolygon.h>

#include "importer/Builders/Builder.h"

namespace YRT::Importer {
namespace {

MStatus FindShadingGroup(const XMaterial& material, MFnSet& group) {
    return Shown(group.setObject(FindDownstreamNode(GetHostObject(&material))));
}

MStatus ShadeFaces(const XInstance& instance, std::uint32_t groupIndex, const MDagPath& path) {
    const XMaterial* const material = instance.GetMaterial(groupIndex);
    if (!material) return MS::kSuccess;
    MFnSet group;
    IMPORT_TRY(FindShadingGroup(*material, group));

    XIndexArray faces;
    instance.GetFaces(groupIndex, faces);
    MObject mesh = path.node();
    MItMeshPolygon polygons(mesh);
    for (const std::uint32_t face : faces) {
        int previous = 0;
        IMPORT_CHECK(polygons.setIndex(static_cast<int>(face), previous));
        MStatus status;
        const MObject component = polygons.polygon(&status);
        IMPORT_CHECK(status);
        IMPORT_CHECK(group.addMember(path, component));
    }
    return MS::kSuccess;
}

MStatus ShadeWhole(const XInstance& instance, const MDagPath& path) {
    const XMaterial* const material = instance.GetMaterial();
    if (!material) return MS::kSuccess;
    MFnSet group;
    IMPORT_TRY(FindShadingGroup(*material, group));

    MObject shape = path.node();
    bool hasSurface = shape.apiType() == MFn::kNurbsSurface || shape.apiType() == MFn::kSubdiv;
    if (shape.apiType() == MFn::kMesh) {
        MStatus status;
        MItMeshPolygon polygons(shape, &status);
        IMPORT_CHECK(status);
        hasSurface = !polygons.isDone();
    }
    return hasSurface ? Shown(group.addMember(path)) : MStatus();
}

/// `path` leads to the transform that holds this instance of the shape.
MStatus AssignShadingSets(const XInstance& instance, MDagPath path, const MObject& shape) {
    IMPORT_CHECK(path.push(shape));
    if (!instance.HasMaterialGroups()) return ShadeWhole(instance, path);
    if (shape.apiType() != MFn::kMesh) return MS::kSuccess;

    MStatus result;
    for (std::uint32_t i = 0; i < instance.GetNumMaterialGroups(); ++i) {
        if (const MStatus status = ShadeFaces(instance, i, path); !status) result = status;
    }
    return result;
}

/// Replaces `parent` by a new transform below it.
MStatus InsertHolder(const XShape& shape, MObject& parent) {
    MStatus status;
    MFnTransform holder;
    parent = holder.create(parent, &status);
    IMPORT_CHECK(status);
    holder.setName(MString(shape.GetName()) + "X");
    return MS::kSuccess;
}

/// The first instance stays where the builder has made the shape, even if that is directly under a joint.
MStatus PlaceInstance(const ImportContext& context, const XShape& shape, const XInstance& instance,
                      bool isFirst) {
    MObject object = GetHostObject(&shape);
    MObject parent = GetHostObject(instance.GetParent());
    if (!isFirst && !parent.isNull() && context.IsInfluence(instance.GetParent()))
        IMPORT_TRY(InsertHolder(shape, parent));

    MFnTransform transform;
    IMPORT_CHECK(transform.setObject(parent));
    if (!isFirst) IMPORT_CHECK(transform.addChild(object, MFnDagNode::kNextPos, true));
    MDagPath path;
    IMPORT_CHECK(transform.getPath(path));
    AssignShadingSets(instance, path, object);
    return MS::kSuccess;
}

}  // namespace

MStatus InstanceShape(const ImportContext& context, const XShape& shape) {
    if (!MyMayaLookup::Find(&shape)) return MS::kFailure;
    XInstanceList instances;
    shape.GetObjectInstances(instances);

    MStatus result;
    for (std::size_t i = 0; i < instances.size(); ++i) {
        if (const MStatus status = PlaceInstance(context, shape, *instances[i], i == 0); !status)
            result = status;
    }
    return result;
}

}  // namespace YRT::Importer
