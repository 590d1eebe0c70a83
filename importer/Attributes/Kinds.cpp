#include "importer/Attributes/Kinds.h"

#include <maya/MFnData.h>
#include <maya/MFnMatrixAttribute.h>
#include <maya/MFnMatrixData.h>
#include <maya/MFnMessageAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnNumericData.h>
#include <maya/MFnStringData.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MMatrix.h>

#include "importer/Values.h"

namespace YRT::Importer {
namespace {

constexpr const char* kNoShortName = "";

template <MFnNumericData::Type Type>
MObject MakeNumber(const MString& name, MStatus* status) {
    return MFnNumericAttribute().create(name, kNoShortName, Type, 0, status);
}

template <MFnNumericData::Type Type, int Count>
MObject MakeNumbers(const MString& name, MStatus* status) {
    constexpr const char* kAxes[] = {"X", "Y", "Z"};
    MObject children[std::size(kAxes)];
    for (int i = 0; i < Count; ++i) {
        children[i] = MakeNumber<Type>(name + kAxes[i], status);
        if (status->error()) return MObject::kNullObj;
    }
    return MFnNumericAttribute().create(name, kNoShortName, children[0], children[1], children[2], status);
}

MObject MakeColour(const MString& name, MStatus* status) {
    return MFnNumericAttribute().createColor(name, kNoShortName, status);
}

MObject MakePoint(const MString& name, MStatus* status) {
    return MFnNumericAttribute().createPoint(name, kNoShortName, status);
}

MObject MakeString(const MString& name, MStatus* status) {
    return MFnTypedAttribute().create(name, kNoShortName, MFnData::kString, MObject::kNullObj, status);
}

MObject MakeMessage(const MString& name, MStatus* status) {
    return MFnMessageAttribute().create(name, kNoShortName, status);
}

MObject MakeMatrix(const MString& name, MStatus* status) {
    return MFnMatrixAttribute().create(name, kNoShortName, MFnMatrixAttribute::kDouble, status);
}

template <class Number>
MStatus Assign(MPlug& plug, const Number& number) {
    return plug.setValue(number);
}
MStatus Assign(MPlug& plug, const XVec2& v) { return SetChildValues(plug, {v.x, v.y}); }
MStatus Assign(MPlug& plug, const XVec3& v) { return SetChildValues(plug, {v.x, v.y, v.z}); }
MStatus Assign(MPlug& plug, const XInt2& v) { return SetChildValues(plug, {v.x, v.y}); }
MStatus Assign(MPlug& plug, const XInt3& v) { return SetChildValues(plug, {v.x, v.y, v.z}); }
MStatus Assign(MPlug& plug, const XRgba& c) { return SetChildValues(plug, {c.r, c.g, c.b}); }

MStatus Assign(MPlug& plug, const std::string& text) {
    MStatus status;
    MObject data = MFnStringData().create(text.c_str(), &status);
    IMPORT_TRY(status);
    return plug.setValue(data);
}

MStatus Assign(MPlug& plug, const XMat44& matrix) {
    MStatus status;
    MObject data = MFnMatrixData().create(MMatrix(matrix.m), &status);
    IMPORT_TRY(status);
    return plug.setValue(data);
}

template <class Value>
Value ValueOfGetter(void (XExtraAttribute::*)(std::uint32_t, Value&) const);

template <auto Getter>
MStatus Writes(MPlug& plug, const XExtraAttribute& attribute, std::uint32_t index) {
    decltype(ValueOfGetter(Getter)) value{};
    (attribute.*Getter)(index, value);
    return Assign(plug, value);
}

using Extra = XExtraAttribute;
using Numeric = MFnNumericData;

// clang-format off
constexpr AttributeKind kAttributeKinds[] = {
    {Extra::kBool,    Extra::kBoolArray,    true,  MakeNumber<Numeric::kBoolean>,   Writes<&Extra::GetBool>},
    {Extra::kColour,  Extra::kColourArray,  true,  MakeColour,                      Writes<&Extra::GetColour>},
    {Extra::kFloat,   Extra::kFloatArray,   true,  MakeNumber<Numeric::kFloat>,     Writes<&Extra::GetFloat>},
    {Extra::kFloat2,  Extra::kFloat2Array,  true,  MakeNumbers<Numeric::kFloat, 2>, Writes<&Extra::GetFloat2>},
    {Extra::kFloat3,  Extra::kFloat3Array,  true,  MakePoint,                       Writes<&Extra::GetFloat3>},
    {Extra::kInt,     Extra::kIntArray,     true,  MakeNumber<Numeric::kInt>,       Writes<&Extra::GetInt>},
    {Extra::kInt2,    Extra::kInt2Array,    true,  MakeNumbers<Numeric::kInt, 2>,   Writes<&Extra::GetInt2>},
    {Extra::kInt3,    Extra::kInt3Array,    true,  MakeNumbers<Numeric::kInt, 3>,   Writes<&Extra::GetInt3>},
    {Extra::kString,  Extra::kStringArray,  false, MakeString,                      Writes<&Extra::GetString>},
    {Extra::kMessage, Extra::kMessageArray, false, MakeMessage,                     nullptr},
    {Extra::kMatrix,  Extra::kMatrixArray,  false, MakeMatrix,                      Writes<&Extra::GetMatrix>},
};
// clang-format on

}  // namespace

const AttributeKind* FindAttributeKind(std::int32_t type) {
    // Maya has no attribute of four floats, so a single float4 arrives without its w.
    if (type == Extra::kFloat4) type = Extra::kFloat3;
    for (const AttributeKind& kind : kAttributeKinds) {
        if (type == kind.single || type == kind.array) return &kind;
    }
    return nullptr;
}

}  // namespace YRT::Importer
