#include "host/Graph/Attribute.h"

#include <algorithm>

#include "host/Graph/Error.h"

namespace host {
namespace {

template <class Change>
void ChangeWithDescendants(AttributeRow& row, const Change& change) {
    change(row);
    for (AttributeRow& child : row.children) ChangeWithDescendants(child, change);
}

MFn::Type TupleType(AttributeKind element, size_t size) {
    if (size != 2 && size != 3) return MFn::kCompoundAttribute;
    const bool pair = size == 2;
    if (element == AttributeKind::kFloat) return pair ? MFn::kAttribute2Float : MFn::kAttribute3Float;
    if (element < AttributeKind::kFloat) return pair ? MFn::kAttribute2Int : MFn::kAttribute3Int;
    return pair ? MFn::kAttribute2Double : MFn::kAttribute3Double;
}

unsigned nextAttributeSerial = 0;

}  // namespace

AttributeRow AttributeRow::Array() && {
    array = true;
    return std::move(*this);
}

AttributeRow AttributeRow::PerInstance() && {
    perInstance = true;
    return std::move(*this).Array();
}

AttributeRow AttributeRow::Keyable() && {
    ChangeWithDescendants(*this, [](AttributeRow& row) { row.keyable = true; });
    return std::move(*this);
}

AttributeRow AttributeRow::Output(Compute function) && {
    ChangeWithDescendants(*this, [](AttributeRow& row) { row.writable = row.storable = false; });
    return std::move(*this).Computed(function);
}

AttributeRow AttributeRow::Computed(Compute function) && {
    ChangeWithDescendants(*this, [&](AttributeRow& row) { row.compute = function; });
    return std::move(*this);
}

Attribute::Attribute(AttributeRow description) : row(std::move(description)), serial_(nextAttributeSerial++) {
    for (AttributeRow& child : row.children) Adopt(std::make_shared<Attribute>(std::move(child)));
    row.children.clear();
}

Attribute::~Attribute() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Attribute::Adopt(std::shared_ptr<Attribute> child) {
    if (child->parent_ || child->inUse) throw Error("The attribute " + child->Name() + " is already in use");
    child->parent_ = this;
    child->indexInParent_ = children_.size();
    children_.push_back(std::move(child));
}

bool Attribute::IsNumberTuple() const {
    const auto isPlainNumber = [](const auto& child) { return child->IsNumber() && !child->row.array; };
    return !children_.empty() && std::all_of(children_.begin(), children_.end(), isPlainNumber);
}

MFn::Type Attribute::DataType() const {
    if (row.kind == AttributeKind::kString) return MFn::kStringData;
    return row.kind == AttributeKind::kMatrix ? MFn::kMatrixData : row.dataType;
}

MFn::Type Attribute::ApiType() const {
    switch (row.kind) {
        case AttributeKind::kEnum: return MFn::kEnumAttribute;
        case AttributeKind::kAngle: return MFn::kDoubleAngleAttribute;
        case AttributeKind::kDistance: return MFn::kDoubleLinearAttribute;
        case AttributeKind::kTime: return MFn::kTimeAttribute;
        case AttributeKind::kString:
        case AttributeKind::kData: return MFn::kTypedAttribute;
        case AttributeKind::kMatrix: return MFn::kMatrixAttribute;
        case AttributeKind::kMessage: return MFn::kMessageAttribute;
        case AttributeKind::kCompound:
            return IsNumberTuple() ? TupleType(children_[0]->Kind(), children_.size())
                                   : MFn::kCompoundAttribute;
        default: return MFn::kNumericAttribute;
    }
}

bool Attribute::HasFn(MFn::Type type) const {
    const bool compound = row.kind == AttributeKind::kCompound;
    if (type == MFn::kUnitAttribute) return row.kind >= AttributeKind::kAngle && IsNumber();
    if (type == MFn::kCompoundAttribute) return compound;
    if (type == MFn::kNumericAttribute && compound) return ApiType() != MFn::kCompoundAttribute;
    return type == MFn::kAttribute || Object::HasFn(type);
}

}  // namespace host
