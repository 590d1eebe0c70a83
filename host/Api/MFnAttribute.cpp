#include <maya/MFnMatrixAttribute.h>
#include <maya/MFnMessageAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnUnitAttribute.h>

#include "host/Api/Call.h"
#include "host/Nodes/Rows.h"

using namespace host;

namespace {

struct NumericType {
    MFnNumericData::Type type;
    AttributeKind kind;
    size_t count;
};

constexpr NumericType kNumericTypes[] = {
    {MFnNumericData::kBoolean, AttributeKind::kBool, 1},
    {MFnNumericData::kShort, AttributeKind::kShort, 1},
    {MFnNumericData::k2Short, AttributeKind::kShort, 2},
    {MFnNumericData::k3Short, AttributeKind::kShort, 3},
    {MFnNumericData::kInt, AttributeKind::kInt, 1},
    {MFnNumericData::k2Int, AttributeKind::kInt, 2},
    {MFnNumericData::k3Int, AttributeKind::kInt, 3},
    {MFnNumericData::kFloat, AttributeKind::kFloat, 1},
    {MFnNumericData::k2Float, AttributeKind::kFloat, 2},
    {MFnNumericData::k3Float, AttributeKind::kFloat, 3},
    {MFnNumericData::kDouble, AttributeKind::kDouble, 1},
    {MFnNumericData::k2Double, AttributeKind::kDouble, 2},
    {MFnNumericData::k3Double, AttributeKind::kDouble, 3},
};

const NumericType& DescribeNumericType(MFnNumericData::Type type) {
    for (const NumericType& row : kNumericTypes) {
        if (row.type == type) return row;
    }
    throw Error("Expected a numeric type");
}

bool GetFlag(const char* call, const MFnBase& functionSet, bool AttributeRow::*flag, MStatus* status) {
    return Answer(call, status, [&] { return ObjectOf<Attribute>(functionSet).row.*flag; });
}

MStatus SetFlag(const char* call, const MFnBase& functionSet, bool AttributeRow::*flag, bool state) {
    return Attempt(call, [&] {
        Attribute& attribute = ObjectOf<Attribute>(functionSet);
        if (attribute.inUse) throw Error("The attribute " + attribute.Name() + " is in use", MS::kFailure);
        attribute.row.*flag = state;
    });
}

MObject AttachAttribute(MFnBase& functionSet, AttributeRow row) {
    return AttachNew(functionSet, std::make_shared<Attribute>(std::move(row)));
}

AttributeRow NumericRow(const std::string& name, const std::string& brief, const NumericType& type,
                        double initial) {
    if (type.count == 1) return attr::Number(type.kind, name, brief, initial);
    std::vector<AttributeRow> children;
    for (size_t i = 0; i < type.count; ++i) {
        const std::string digit = std::to_string(i);
        children.push_back(
            attr::Number(type.kind, name + digit, brief.empty() ? brief : brief + digit, initial));
    }
    return attr::Compound(name, brief, std::move(children));
}

AttributeRow TypedRow(const std::string& name, const std::string& brief, MFnData::Type type) {
    constexpr std::pair<MFnData::Type, MFn::Type> kDataTypes[] = {
        {MFnData::kNumeric, MFn::kNumericData},
        {MFnData::kMatrix, MFn::kMatrixData},
        {MFnData::kDoubleArray, MFn::kDoubleArrayData},
        {MFnData::kIntArray, MFn::kIntArrayData},
        {MFnData::kPointArray, MFn::kPointArrayData},
        {MFnData::kVectorArray, MFn::kVectorArrayData},
        {MFnData::kComponentList, MFn::kComponentListData},
        {MFnData::kMesh, MFn::kMeshData},
        {MFnData::kLattice, MFn::kLatticeData},
        {MFnData::kNurbsCurve, MFn::kNurbsCurveData},
        {MFnData::kNurbsSurface, MFn::kNurbsSurfaceData},
        {MFnData::kAny, MFn::kInvalid},
    };
    if (type == MFnData::kString) return attr::String(name, brief);
    for (const auto& [known, dataType] : kDataTypes) {
        if (known == type) return attr::Typed(name, brief, dataType);
    }
    throw Error("Expected a type of data");
}

/// By `MFnUnitAttribute::Type`, from `kAngle` on.
constexpr AttributeKind kUnitKinds[] = {AttributeKind::kAngle, AttributeKind::kDistance,
                                        AttributeKind::kTime};

}  // namespace

MString MFnAttribute::name(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToMString(ObjectOf<Attribute>(*this).Name()); });
}

MString MFnAttribute::shortName(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return ToMString(ObjectOf<Attribute>(*this).ShortName()); });
}

MStatus MFnAttribute::setArray(bool state) { return SetFlag(HOST_CALL, *this, &AttributeRow::array, state); }

bool MFnAttribute::isKeyable(MStatus* status) const {
    return GetFlag(HOST_CALL, *this, &AttributeRow::keyable, status);
}

MStatus MFnAttribute::setKeyable(bool state) {
    return SetFlag(HOST_CALL, *this, &AttributeRow::keyable, state);
}

MStatus MFnAttribute::setReadable(bool state) {
    return SetFlag(HOST_CALL, *this, &AttributeRow::readable, state);
}

MStatus MFnAttribute::setWritable(bool state) {
    return SetFlag(HOST_CALL, *this, &AttributeRow::writable, state);
}

MStatus MFnAttribute::setStorable(bool state) {
    return SetFlag(HOST_CALL, *this, &AttributeRow::storable, state);
}

MObject MFnNumericAttribute::create(const MString& name, const MString& brief, MFnNumericData::Type type,
                                    double initial, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        return AttachAttribute(*this,
                               NumericRow(name.asChar(), brief.asChar(), DescribeNumericType(type), initial));
    });
}

MObject MFnNumericAttribute::create(const MString& name, const MString& brief, const MObject& child1,
                                    const MObject& child2, const MObject& child3, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        const auto compound = std::make_shared<Attribute>(attr::Compound(name.asChar(), brief.asChar(), {}));
        compound->Adopt(SharedOf<Attribute>(child1));
        compound->Adopt(SharedOf<Attribute>(child2));
        if (!child3.isNull()) compound->Adopt(SharedOf<Attribute>(child3));
        for (const auto& child : compound->Children()) {
            if (child->Kind() != compound->Children()[0]->Kind()) throw Error("The children differ in type");
        }
        return AttachNew(*this, compound);
    });
}

MObject MFnNumericAttribute::createColor(const MString& name, const MString& brief, MStatus* status) {
    return Answer(HOST_CALL, status,
                  [&] { return AttachAttribute(*this, attr::Color(name.asChar(), brief.asChar())); });
}

MObject MFnNumericAttribute::createPoint(const MString& name, const MString& brief, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        return AttachAttribute(*this, attr::Xyz(AttributeKind::kFloat, name.asChar(), brief.asChar()));
    });
}

MObject MFnTypedAttribute::create(const MString& name, const MString& brief, MFnData::Type type,
                                  const MObject& initial, MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        const auto attribute = std::make_shared<Attribute>(TypedRow(name.asChar(), brief.asChar(), type));
        if (!initial.isNull()) {
            if (type != MFnData::kAny && !initial.hasFn(attribute->DataType()))
                throw Error("The default is of another type");
            attribute->row.initial = ObjectOf<Data>(initial).Clone();
        }
        return AttachNew(*this, attribute);
    });
}

MObject MFnMessageAttribute::create(const MString& name, const MString& brief, MStatus* status) {
    return Answer(HOST_CALL, status,
                  [&] { return AttachAttribute(*this, attr::Message(name.asChar(), brief.asChar())); });
}

MObject MFnMatrixAttribute::create(const MString& name, const MString& brief, Type /*type*/,
                                   MStatus* status) {
    return Answer(HOST_CALL, status,
                  [&] { return AttachAttribute(*this, attr::Matrix(name.asChar(), brief.asChar())); });
}

MObject MFnUnitAttribute::create(const MString& name, const MString& brief, Type type, double initial,
                                 MStatus* status) {
    return Answer(HOST_CALL, status, [&] {
        CheckIndex(type - kAngle, std::size(kUnitKinds));
        return AttachAttribute(
            *this, attr::Number(kUnitKinds[type - kAngle], name.asChar(), brief.asChar(), initial));
    });
}

MFnUnitAttribute::Type MFnUnitAttribute::unitType(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] {
        const auto* found = std::find(kUnitKinds, std::end(kUnitKinds), ObjectOf<Attribute>(*this).Kind());
        return static_cast<Type>(kAngle + (found - kUnitKinds));
    });
}
