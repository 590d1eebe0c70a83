#pragma once

#include <maya/MFn.h>

#include <memory>

namespace host {

/// Whatever an `MObject` can refer to: a node, an attribute, typed data or a component.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    /// `MFn::kInvalid` for a node that has been deleted.
    virtual MFn::Type ApiType() const = 0;
    virtual bool HasFn(MFn::Type type) const { return type == ApiType() || type == MFn::kBase; }
};

}  // namespace host
