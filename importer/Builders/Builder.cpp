#include "importer/Builders/Builder.h"

#include <YRT/Core/Instance.h>
#include <YRT/Geometry/Shape.h>
#include <YRT/Rigging/Bone.h>

namespace YRT::Importer {

const BuilderRow* FindBuilderByType(std::span<const BuilderRow> rows, const XBase& node) {
    for (const BuilderRow& row : rows) {
        if (row.type == node.GetApiType()) return &row;
    }
    return nullptr;
}

const BuilderRow* FindBuilderByClass(std::span<const BuilderRow> rows, const XBase& node) {
    for (const BuilderRow& row : rows) {
        if (node.HasFn(row.type)) return &row;
    }
    return nullptr;
}

MStatus RecordNode(XBase& node, MFnDependencyNode& fn, const MObject& created, const MStatus& status) {
    MyMayaLookup& lookup = MyMayaLookup::Attach(node);
    IMPORT_CHECK(status);

    MObject object = created;
    if (node.HasFn(XFn::kShape) && created.hasFn(MFn::kTransform)) {
        if (const MFnDagNode transform(created); transform.childCount() > 0) object = transform.child(0);
    }
    lookup.SetHostObject(object);
    return Shown(fn.setObject(object));
}

MStatus Rename(MFnDependencyNode& fn, const MString& name) {
    MStatus status;
    fn.setName(name, false, &status);
    return Shown(status);
}

MStatus NameAfter(const XBase& node, MFnDependencyNode& fn) {
    return Rename(fn, ShortNameFromPath(node.GetName()));
}

MStatus CreateDagNode(XBase& node, MFnDagNode& fn, const MString& type, MObject parent) {
    MStatus status;
    const MObject created = fn.create(type, parent, &status);
    IMPORT_TRY(RecordNode(node, fn, created, status));
    return NameAfter(node, fn);
}

MStatus FindShapeParent(const XShape& shape, MObject& parent) {
    XInstanceList instances;
    if (!shape.GetObjectInstances(instances)) return MS::kFailure;
    parent = GetHostObject(instances[0]->GetParent());
    return MS::kSuccess;
}

}  // namespace YRT::Importer
