#pragma once

#include <maya/MFn.h>
#include <maya/MStatus.h>

#include <memory>

namespace host {
class Object;
struct Access;
}  // namespace host

/// A handle to a node, an attribute, data or a component. That of a deleted node turns null.
class MObject {
public:
    bool operator==(const MObject& other) const { return object_ == other.object_; }

    bool isNull() const;
    bool hasFn(MFn::Type type) const;
    MFn::Type apiType() const;
    const char* apiTypeStr() const;

    static MObject kNullObj;

private:
    friend struct host::Access;
    friend class MObjectHandle;

    std::shared_ptr<host::Object> object_;
};
