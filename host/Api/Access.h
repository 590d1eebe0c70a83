#pragma once

#include <maya/MDGContext.h>
#include <maya/MDagPath.h>
#include <maya/MFnBase.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MString.h>

#include "host/Api/Values.h"
#include "host/Graph/Dag.h"
#include "host/Graph/Error.h"

// Between the handles of the API and the things of the graph. Each `...Of` throws for a handle that is
// null, stale or of another kind.
namespace host {

/// The one friend of the API's handles.
struct Access {
    static const std::shared_ptr<Object>& Pointer(const MObject& object) { return object.object_; }
    static MObject Wrap(std::shared_ptr<Object> object);
    static MPlug Wrap(const Plug& plug);
    static MDagPath Wrap(const DagPath& path);
    /// These give null for a handle that is null or stale.
    static Plug Unwrap(const MPlug& plug);
    static DagPath Unwrap(const MDagPath& path);
    static const MObject& Attached(const MFnBase& functionSet) { return functionSet.object_; }
    static bool HasPath(const MFnBase& functionSet) { return functionSet.instance_ != MFnBase::kNoPath; }
    static unsigned Instance(const MFnBase& functionSet) {
        return HasPath(functionSet) ? functionSet.instance_ : 0;
    }
};

inline MObject ToObject(std::shared_ptr<Object> object) { return Access::Wrap(std::move(object)); }
MObject ToObject(const Object& object);
inline MPlug ToPlug(const Plug& plug) { return Access::Wrap(plug); }
inline MDagPath ToPath(const DagPath& path) { return Access::Wrap(path); }

/// One of a list of nodes or attributes. Throws for a bad index.
template <class Pointer>
MObject ObjectAt(const std::vector<Pointer>& objects, size_t index) {
    CheckIndex(index, objects.size());
    return ToObject(*objects[index]);
}

/// The node, attribute, data or component of the class `T`; null when it is something else.
template <class T>
T* ObjectAs(const MObject& object) {
    return object.isNull() ? nullptr : dynamic_cast<T*>(Access::Pointer(object).get());
}

template <class T>
T& ObjectOf(const MObject& object) {
    T* typed = ObjectAs<T>(object);
    if (!typed) throw Error(std::string("This call cannot work on an object of type ") + object.apiTypeStr());
    return *typed;
}

template <class T>
T& ObjectOf(const MFnBase& functionSet) {
    const MObject& object = Access::Attached(functionSet);
    if (object.isNull()) throw Error("The function set has no object", MStatus::kFailure);
    return ObjectOf<T>(object);
}

template <class T>
std::shared_ptr<T> SharedOf(const MObject& object) {
    return {Access::Pointer(object), &ObjectOf<T>(object)};
}

/// Also throws when the node lacks the function set.
Node& NodeOf(const MObject& object, MFn::Type type = MFn::kDependencyNode);
inline Node& NodeOf(const MFnBase& functionSet) { return ObjectOf<Node>(functionSet); }
/// For the optional parent of a `create`: null for the null object.
Node* ParentOf(const MObject& object);
Plug PlugOf(const MPlug& plug);
DagPath PathOf(const MDagPath& path);
/// The path that the function set was attached to, else the first path to its node.
DagPath PathOf(const MFnBase& functionSet);
/// As `PathOf`, but throws unless it was attached to a path, as Maya does for work in world space.
DagPath AttachedPathOf(const MFnBase& functionSet);
/// In seconds.
double TimeOf(const MDGContext& context);

/// Attaches a function set to a new attribute, data or component, and gives its handle.
MObject AttachNew(MFnBase& functionSet, std::shared_ptr<Object> object);
/// The body of a function set's `create`: makes the node and attaches the function set to it. Gives the
/// node, or the transform that was made for a shape without a parent.
MObject CreateAndAttach(MFnBase& functionSet, std::string_view type,
                        const MObject& parent = MObject::kNullObj, std::string_view name = {});

}  // namespace host
