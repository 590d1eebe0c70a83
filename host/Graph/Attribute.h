#pragma once

#include <string>
#include <vector>

#include "host/Graph/Data.h"

namespace host {

struct Plug;

/// The kinds up to `kTime` are numbers.
enum class AttributeKind {
    kBool,
    kShort,
    kInt,
    kEnum,
    kFloat,
    kDouble,
    kAngle,
    kDistance,
    kTime,
    kString,
    kMatrix,
    kData,
    kMessage,
    kCompound,
};

/// Works out the value of an output at a time in seconds. It reads other plugs at that same time and
/// changes nothing: it may be abandoned and run again. That of a compound is called with each child's plug.
using Compute = Value (*)(const Plug& plug, double time);

/// The description of an attribute; host/Nodes/Rows.h has the short ways to write one.
struct AttributeRow {
    std::string longName;
    std::string shortName;
    AttributeKind kind = AttributeKind::kDouble;
    Value initial;
    std::vector<AttributeRow> children;
    MFn::Type dataType = MFn::kInvalid;  ///< What a `kData` attribute takes; `kInvalid` takes anything.
    Compute compute = nullptr;
    bool array = false;
    bool perInstance = false;
    bool readable = true;
    bool writable = true;
    bool storable = true;
    bool keyable = false;

    AttributeRow Array() &&;
    /// An array whose index is the instance number of a DAG node.
    AttributeRow PerInstance() &&;
    AttributeRow Keyable() &&;
    /// Can be neither set nor driven.
    AttributeRow Output(Compute function) &&;
    /// Computed unless it is driven. It can be set, and the function sees that through `StoredValue`.
    AttributeRow Computed(Compute function) &&;
};

/// An attribute of a node type, or a dynamic one of a single node.
class Attribute final : public Object {
public:
    explicit Attribute(AttributeRow description);
    ~Attribute() override;

    MFn::Type ApiType() const override;
    bool HasFn(MFn::Type type) const override;

    const std::string& Name() const { return row.longName; }
    /// The long name stands in for an empty short one.
    const std::string& ShortName() const { return row.shortName.empty() ? row.longName : row.shortName; }
    AttributeKind Kind() const { return row.kind; }
    bool IsNumber() const { return row.kind <= AttributeKind::kTime; }
    /// A compound of numbers only, such as a colour.
    bool IsNumberTuple() const;
    /// The type of the data that it holds; `kInvalid` when that is any, or when it holds no data.
    MFn::Type DataType() const;

    const Attribute* Parent() const { return parent_; }
    const Attribute& Root() const { return parent_ ? parent_->Root() : *this; }
    const std::vector<std::shared_ptr<Attribute>>& Children() const { return children_; }
    size_t IndexInParent() const { return indexInParent_; }
    /// Throws when the child already has a parent.
    void Adopt(std::shared_ptr<Attribute> child);

    /// How many of the attributes above this one are arrays.
    size_t ArraysAbove() const { return parent_ ? parent_->ArraysAbove() + parent_->row.array : 0; }
    /// Rises in order of creation, which gives plugs an order that does not depend on addresses.
    unsigned Serial() const { return serial_; }

    /// Its `children` have moved to `Children()`.
    AttributeRow row;
    /// Set once a node or a type has it; from then on its structure is fixed.
    bool inUse = false;

private:
    const Attribute* parent_ = nullptr;
    std::vector<std::shared_ptr<Attribute>> children_;
    size_t indexInParent_ = 0;
    unsigned serial_;
};

}  // namespace host
