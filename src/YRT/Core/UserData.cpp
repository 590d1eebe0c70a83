#include <YRT/Core/UserData.h>

#include <YRT/Core/Base.h>

namespace YRT {

XUserData::XUserData(XBase* owner, std::string typeName) : typeName_(std::move(typeName)) {
    if (owner) owner->AddUserData(this);
}

XUserData::~XUserData() {
    if (owner_) owner_->RemoveUserData(this);
}

}  // namespace YRT
