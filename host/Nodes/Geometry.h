#pragma once

#include <maya/MBoundingBox.h>

#include "host/Graph/Node.h"

namespace host {

/// How to reach the points of one kind of shape, in object space. Indices are checked by the caller.
struct GeometryKind {
    MFn::Type shape;
    MFn::Type pointComponent;
    const char* pointWord;  ///< What scripts call a point: "vtx".
    int (*count)(Node&);
    MPoint (*point)(Node&, int index);
    void (*setPoint)(Node&, int index, const MPoint&);
    /// For points named by row and column, as a surface's "cv[u][v]" are: the points in each row.
    int (*columns)(Node&) = nullptr;
};

/// A constant of this type opens a kind of shape to `MItGeometry`, components and sets.
struct GeometryRegistration {
    explicit GeometryRegistration(const GeometryKind& kind);
};

/// Throws for a node without points.
const GeometryKind& GeometryKindOf(const Node& shape);

}  // namespace host
