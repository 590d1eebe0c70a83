#pragma once

#include <YRT/Core/UserData.h>
#include <maya/MObject.h>
#include <maya/MString.h>

namespace YRT::Importer {

/// The record on a library node of the Maya node that was made for it. It dies with the library node.
class MyMayaLookup final : public XUserData {
public:
    /// The node's record, which is attached, empty, if it has none.
    static MyMayaLookup& Attach(XBase& node);
    /// Null for a null node, and for one that no builder has begun.
    static MyMayaLookup* Find(const XBase* node);

    /// The null object until the Maya node has been made.
    const MObject& GetHostObject() const { return hostObject_; }
    void SetHostObject(const MObject& object) { hostObject_ = object; }

    void Release() override { delete this; }

private:
    explicit MyMayaLookup(XBase& node);

    MObject hostObject_;
};

/// The Maya node of a library node. The null object for a null node and for one that has none.
MObject GetHostObject(const XBase* node);

/// How a command names a Maya node now: a DAG node by its shortest unique path, another by its name. Empty
/// when there is no such node. The name in the file will not do: Maya renames, and short names repeat.
MString CommandName(const MObject& object);
inline MString CommandName(const XBase* node) { return CommandName(GetHostObject(node)); }

}  // namespace YRT::Importer
