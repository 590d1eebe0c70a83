#pragma once

#include <string>

namespace YRT {

class XBase;

/// Something that a program attaches to a node. The node releases it when it is destroyed.
class XUserData {
public:
    /// Attaches itself to `owner`, unless that is null or already has a record of this type.
    XUserData(XBase* owner, std::string typeName);
    XUserData(const XUserData&) = delete;
    XUserData& operator=(const XUserData&) = delete;
    virtual ~XUserData();

    virtual void Release() = 0;

    const std::string& GetTypeName() const { return typeName_; }
    /// Null while the record is not attached.
    XBase* GetOwner() const { return owner_; }

private:
    friend class XBase;

    std::string typeName_;
    XBase* owner_ = nullptr;
};

}  // namespace YRT
