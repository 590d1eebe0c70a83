#include <maya/MAngle.h>
#include <maya/MDistance.h>
#include <maya/MPlug.h>

#include "host/Api/Call.h"

using namespace host;

namespace {

template <class T>
T ReadPlug(const MPlug& plug, const MDGContext& context) {
    return ReadForApi<T>(PlugOf(plug), TimeOf(context));
}

template <>
MObject ReadPlug(const MPlug& handle, const MDGContext& context) {
    const Plug plug = PlugOf(handle);
    CheckReadable(plug);
    const Value value = Evaluate(plug, TimeOf(context));
    if (!value.data) throw Error(plug.Name() + " holds no data", MS::kFailure);
    return ToObject(value.data->Clone());
}

template <class T>
MStatus GetPlug(const char* call, const MPlug& plug, T& value, const MDGContext& context) {
    return Attempt(call, [&] { value = ReadPlug<T>(plug, context); });
}

template <class T>
T PlugAs(const char* call, const MPlug& plug, const MDGContext& context, MStatus* status) {
    return Answer(call, status, [&] { return ReadPlug<T>(plug, context); });
}

template <class T>
MStatus SetPlug(const char* call, const MPlug& plug, const T& value) {
    return Attempt(call, [&] { Write(PlugOf(plug), value); });
}

}  // namespace

MDGContext MDGContext::fsNormal;

MStatus MDGContext::getTime(MTime& when) const {
    if (normal_) return MS::kFailure;
    when = time_;
    return MS::kSuccess;
}

MStatus MPlug::getValue(MObject& value, MDGContext& context) const {
    return GetPlug(HOST_CALL, *this, value, context);
}

MStatus MPlug::getValue(double& value, MDGContext& context) const {
    return GetPlug(HOST_CALL, *this, value, context);
}

MStatus MPlug::getValue(float& value, MDGContext& context) const {
    return GetPlug(HOST_CALL, *this, value, context);
}

MStatus MPlug::getValue(int& value, MDGContext& context) const {
    return GetPlug(HOST_CALL, *this, value, context);
}

MStatus MPlug::getValue(bool& value, MDGContext& context) const {
    return GetPlug(HOST_CALL, *this, value, context);
}

MStatus MPlug::getValue(MString& value, MDGContext& context) const {
    return GetPlug(HOST_CALL, *this, value, context);
}

MObject MPlug::asMObject(MDGContext& context, MStatus* status) const {
    return PlugAs<MObject>(HOST_CALL, *this, context, status);
}

double MPlug::asDouble(MDGContext& context, MStatus* status) const {
    return PlugAs<double>(HOST_CALL, *this, context, status);
}

float MPlug::asFloat(MDGContext& context, MStatus* status) const {
    return PlugAs<float>(HOST_CALL, *this, context, status);
}

int MPlug::asInt(MDGContext& context, MStatus* status) const {
    return PlugAs<int>(HOST_CALL, *this, context, status);
}

bool MPlug::asBool(MDGContext& context, MStatus* status) const {
    return PlugAs<bool>(HOST_CALL, *this, context, status);
}

MString MPlug::asString(MDGContext& context, MStatus* status) const {
    return PlugAs<MString>(HOST_CALL, *this, context, status);
}

MStatus MPlug::setValue(MObject& value) {
    return Attempt(HOST_CALL, [&] { SetValue(PlugOf(*this), ObjectOf<Data>(value).Clone()); });
}

MStatus MPlug::setValue(double value) { return SetPlug(HOST_CALL, *this, value); }
MStatus MPlug::setValue(float value) { return SetPlug(HOST_CALL, *this, value); }
MStatus MPlug::setValue(int value) { return SetPlug(HOST_CALL, *this, value); }
MStatus MPlug::setValue(bool value) { return SetPlug(HOST_CALL, *this, value); }
MStatus MPlug::setValue(const MString& value) { return SetPlug(HOST_CALL, *this, value); }
MStatus MPlug::setValue(const char* value) { return SetPlug(HOST_CALL, *this, MString(value)); }
