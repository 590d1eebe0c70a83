#include <maya/MFnBase.h>
#include <maya/MObject.h>

#include "host/Api/Call.h"

using namespace host;

MObject MObject::kNullObj;

bool MObject::isNull() const { return apiType() == MFn::kInvalid; }
bool MObject::hasFn(MFn::Type type) const { return object_ && object_->HasFn(type); }
MFn::Type MObject::apiType() const { return object_ ? object_->ApiType() : MFn::kInvalid; }

const char* MObject::apiTypeStr() const {
#define M_FN_CASE(name, number) \
    case MFn::name: return #name;
    switch (apiType()) { M_FN_TYPES(M_FN_CASE) }
#undef M_FN_CASE
    return "kUnknown";
}

MObject MFnBase::object(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToObject(ObjectOf<Object>(*this)); });
}

MStatus MFnBase::Attach(const MObject& object, MFn::Type kind, const char* name, unsigned int instance) {
    const bool fits = object.hasFn(kind) && !ShouldFail(name);
    object_ = fits ? object : MObject();
    instance_ = fits ? instance : kNoPath;
    return fits ? MS::kSuccess : MS::kInvalidParameter;
}
