#include <maya/MItGeometry.h>

#include "host/Api/Call.h"
#include "host/Api/Shapes.h"
#include "host/Nodes/Geometry.h"

using namespace host;

MItGeometry::MItGeometry(MObject& shape, MStatus* status) {
    shape_ = Answer(HOST_CALL, status, [&] {
        GeometryKindOf(NodeOf(shape));
        return shape;
    });
}

MItGeometry::MItGeometry(const MDagPath& path, MStatus* status) { Start(path, MObject::kNullObj, status); }

MItGeometry::MItGeometry(const MDagPath& path, MObject& component, MStatus* status) {
    Start(path, component, status);
}

void MItGeometry::Start(const MDagPath& path, const MObject& component, MStatus* status) {
    shape_ = Answer("MItGeometry::MItGeometry", status, [&] {
        const DagPath shape = ShapeOf(PathOf(path));
        if (!shape) throw Error("Expected the path of a shape");
        points_ = CheckedComponent(*shape.node, component, GeometryKindOf(*shape.node).pointComponent);
        path_ = ToPath(shape);
        return ToObject(*shape.node);
    });
}

int MItGeometry::Count() const {
    Node& shape = NodeOf(shape_);
    return points_.isNull() ? GeometryKindOf(shape).count(shape)
                            : static_cast<int>(ObjectOf<Component>(points_).elements.size());
}

int MItGeometry::IndexAt(int position) const {
    CheckIndex(position, Count());
    return points_.isNull() ? position : ObjectOf<Component>(points_).elements[position];
}

bool MItGeometry::isDone(MStatus* status) const {
    return !Answer(HOST_CALL, status, [&] { return position_ < Count(); });
}

MStatus MItGeometry::next() {
    return Attempt(HOST_CALL, [&] { position_ = std::min(position_ + 1, Count()); });
}

int MItGeometry::count(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return Count(); });
}

int MItGeometry::index(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return IndexAt(position_); });
}

MPoint MItGeometry::position(MSpace::Space space, MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        Node& shape = NodeOf(shape_);
        const MPoint point = GeometryKindOf(shape).point(shape, IndexAt(position_));
        const std::optional<MMatrix> matrix = MatrixToSpace(space, path_);
        return matrix ? point * *matrix : point;
    });
}

MStatus MItGeometry::setPosition(const MPoint& point, MSpace::Space space) {
    return Attempt(HOST_CALL, [&] {
        Node& shape = NodeOf(shape_);
        const std::optional<MMatrix> matrix = MatrixToSpace(space, path_);
        GeometryKindOf(shape).setPoint(shape, IndexAt(position_), matrix ? point * matrix->inverse() : point);
    });
}

MStatus MItGeometry::allPositions(MPointArray& points, MSpace::Space space) const {
    return Attempt(HOST_CALL, [&] {
        Node& shape = NodeOf(shape_);
        const GeometryKind& kind = GeometryKindOf(shape);
        const std::optional<MMatrix> matrix = MatrixToSpace(space, path_);
        points.setLength(Count());
        for (unsigned i = 0; i < points.length(); ++i) {
            points[i] = kind.point(shape, IndexAt(static_cast<int>(i)));
            if (matrix) points[i] *= *matrix;
        }
    });
}
