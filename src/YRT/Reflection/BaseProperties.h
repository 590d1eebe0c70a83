#pragma once

#include <YRT/Core/Arrays.h>
#include <YRT/Core/Fn.h>

#include <span>
#include <string>
#include <string_view>

namespace YRT {

enum PropertyType : int {
    kPropNone = 0,
    kPropBool,
    kPropFloat,
    kPropUnsigned,
    kPropInt,
    kPropVector3,
    kPropMatrix,
    kPropColour,
    kPropString,
    kPropNode,
    kPropQuaternion,
    kPropFloatArray,
    kPropVector3Array,
    kPropIndexList,
    kPropNodeList,
};

/// Reported to callers; the library does not act on them.
enum PropertyFlags : int {
    kPropAnimatable = 1,
    kPropReadOnly = 2,
    kPropArray = 4,
};

/// One property of a node class. Takes store its id or its name, so both are part of the file format.
struct PropertyDescriptor {
    PropertyType type;
    std::string_view name;
    int id;
    int flags;
    XFn::Type nodeType;  ///< what a referenced node is expected to be; not enforced

    // `value` points to the C++ type of `type`. Null where the property is not served.
    bool (*get)(const XBase& node, void* value) = nullptr;
    bool (*set)(XBase& node, const void* value) = nullptr;
};

/// The properties of one node class: its own rows, then its parent's.
///
/// A typed operation answers false, and changes nothing, for a null node, a node of another class and an
/// id that is not served with that kind of value. A set that is served answers true even if the node
/// refuses the value, unless the row says otherwise.
class XBaseProperties {
public:
    XBaseProperties() = default;
    XBaseProperties(const XBaseProperties& parent, XFn::Type nodeType,
                    std::span<const PropertyDescriptor> rows)
        : parent_(&parent), nodeType_(nodeType), rows_(rows) {}
    virtual ~XBaseProperties() = default;

#define YRT_TYPED_OPERATIONS(Kind, Value)                                                       \
    bool Set##Kind(XBase* node, int id, Value const& value) const {                             \
        return Set(kProp##Kind, node, id, &value);                                              \
    }                                                                                           \
    bool Get##Kind(const XBase* node, int id, std::add_lvalue_reference_t<Value> value) const { \
        return Get(kProp##Kind, node, id, &value);                                              \
    }

    YRT_TYPED_OPERATIONS(NodeList, XNodeList)
    YRT_TYPED_OPERATIONS(Node, XBase*)
    YRT_TYPED_OPERATIONS(Matrix, XMat44)
    YRT_TYPED_OPERATIONS(Unsigned, std::uint32_t)
    YRT_TYPED_OPERATIONS(Int, std::int32_t)
    YRT_TYPED_OPERATIONS(IndexList, XIndexArray)
    YRT_TYPED_OPERATIONS(Vector3Array, XVec3Array)
    YRT_TYPED_OPERATIONS(FloatArray, XFloatArray)
    YRT_TYPED_OPERATIONS(String, std::string)
    YRT_TYPED_OPERATIONS(Colour, XRgba)
    YRT_TYPED_OPERATIONS(Float, float)
    YRT_TYPED_OPERATIONS(Bool, bool)
    YRT_TYPED_OPERATIONS(Vector3, XVec3)
    YRT_TYPED_OPERATIONS(Quaternion, XQuat)
#undef YRT_TYPED_OPERATIONS

    // The lookups answer "" or 0 for what is not listed.
    std::string GetPropertyName(int id) const { return std::string(Describe(id).name); }
    PropertyType GetPropertyType(int id) const { return Describe(id).type; }
    int GetPropertyFlags(int id) const { return Describe(id).flags; }
    XFn::Type GetPropertyNodeType(int id) const { return Describe(id).nodeType; }
    int GetPropertyId(std::string_view name) const;
    /// The highest id.
    int GetNumProperties() const;

protected:
    virtual bool Get(PropertyType type, const XBase* node, int id, void* value) const;
    virtual bool Set(PropertyType type, XBase* node, int id, const void* value) const;

private:
    const PropertyDescriptor& Describe(int id) const;
    template <class Operation>
    Operation Serve(Operation PropertyDescriptor::*operation, PropertyType type, const XBase* node,
                    int id) const;

    const XBaseProperties* parent_ = nullptr;
    XFn::Type nodeType_ = XFn::kBase;
    std::span<const PropertyDescriptor> rows_;
};

/// The properties class of `Node`.
template <class Node>
class ClassProperties : public XBaseProperties {
public:
    ClassProperties() : XBaseProperties(Node::Properties()) {}
    ClassProperties(const XBaseProperties& parent, std::span<const PropertyDescriptor> rows)
        : XBaseProperties(parent, Node::kType, rows) {}
};

}  // namespace YRT
