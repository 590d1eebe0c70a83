#pragma once

// What builders share. A builder is `MStatus CreateThing(ImportContext&, XThing&)`: it makes the Maya node,
// records it on the library node, and shows a call of the host that fails before it returns its status.

#include <maya/MFnDagNode.h>

#include <span>

#include "importer/Context.h"
#include "importer/HostGraph.h"
#include "importer/Lookup.h"
#include "importer/Status.h"

namespace YRT::Importer {

/// A row of a table of builders, made by `Builds`.
struct BuilderRow {
    XFn::Type type;
    MStatus (*build)(ImportContext&, XBase&);
};

/// The class of node that a builder takes.
template <class Node>
Node* BuiltNode(MStatus (*)(ImportContext&, Node&));
template <auto Builder>
using NodeOfBuilder = std::remove_pointer_t<decltype(BuiltNode(Builder))>;

/// The row for the class that the builder takes, or for `type`, which must be that of a class derived from
/// it.
template <auto Builder>
constexpr BuilderRow Builds(XFn::Type type = NodeOfBuilder<Builder>::kType) {
    return {type, [](ImportContext& context, XBase& node) {
                return Builder(context, static_cast<NodeOfBuilder<Builder>&>(node));
            }};
}

/// The row for the node's very type, or null.
const BuilderRow* FindBuilderByType(std::span<const BuilderRow> rows, const XBase& node);
/// The first row for a class that the node is of or derives from, or null.
const BuilderRow* FindBuilderByClass(std::span<const BuilderRow> rows, const XBase& node);

/// Records what a function set's `create` has answered, and attaches `fn` to it. For a shape that had no
/// parent the answer is a new transform, and it is the shape below it that is recorded. A failed `status` is
/// shown and returned, and leaves an empty record.
MStatus RecordNode(XBase& node, MFnDependencyNode& fn, const MObject& created, const MStatus& status);
/// Gives the Maya node that name, or what Maya makes of it. Shows its failure.
MStatus Rename(MFnDependencyNode& fn, const MString& name);
/// Gives the Maya node the last part of the library node's name.
MStatus NameAfter(const XBase& node, MFnDependencyNode& fn);
/// Makes, records and names a DAG node of that type, and attaches `fn` to it.
MStatus CreateDagNode(XBase& node, MFnDagNode& fn, const MString& type, MObject parent);

/// Where a shape is created: under the Maya node of its first instance's bone, which may be the null object.
/// Fails, without a message, for a shape that has no instance.
MStatus FindShapeParent(const XShape& shape, MObject& parent);

}  // namespace YRT::Importer
