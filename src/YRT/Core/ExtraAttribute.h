#pragma once

#include <YRT/Core/Arrays.h>
#include <YRT/Core/Connections.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace YRT {

class TextReader;
class TextWriter;
class XModel;

/// A typed value that a user added to a node, with its connections to attributes of other nodes.
class XExtraAttribute {
public:
    enum Type : std::int32_t {
        kUnknown = 135,  ///< a kind word that the text reader did not know
        kBool,
        kColour,
        kFloat,
        kFloat2,
        kFloat3,
        kFloat4,
        kInt,
        kInt2,
        kInt3,
        kInt4,
        kString,
        kMessage,
        kMatrix,
        kBoolArray,
        kColourArray,
        kFloatArray,
        kFloat2Array,
        kFloat3Array,
        kFloat4Array,
        kIntArray,
        kInt2Array,
        kInt3Array,
        kInt4Array,
        kStringArray,
        kMessageArray,
        kMatrixArray,
    };

    /// Messages have no value: they are there to be connected.
    struct Message {};
    struct MessageArray {
        std::uint32_t count = 0;
    };
    using BoolArray = qvtl::vector<std::uint8_t>;
    /// The alternatives are in the order of the type codes from kBool. Any other code holds a Message.
    using Value = std::variant<bool, XRgba, float, XVec2, XVec3, XVec4, std::int32_t, XInt2, XInt3, XInt4,
                               std::string, Message, XMat44, BoolArray, qvtl::vector<XRgba>, XFloatArray,
                               qvtl::vector<XVec2>, XVec3Array, qvtl::vector<XVec4>,
                               qvtl::vector<std::int32_t>, qvtl::vector<XInt2>, qvtl::vector<XInt3>,
                               qvtl::vector<XInt4>, XNameArray, MessageArray, qvtl::vector<XMat44>>;

    XExtraAttribute() = default;
    /// A copy has no connections.
    XExtraAttribute(const XExtraAttribute& other)
        : type_(other.type_), name_(other.name_), value_(other.value_) {}
    XExtraAttribute& operator=(const XExtraAttribute&) = delete;

    const char* GetName() const { return name_.c_str(); }
    void SetName(std::string name) { name_ = std::move(name); }
    std::int32_t GetType() const { return type_; }
    /// Gives the kind's default value and drops the connections.
    void SetType(std::int32_t type);
    bool HasKnownType() const { return type_ >= kBool && type_ <= kMatrixArray; }
    bool IsArray() const { return type_ >= kBoolArray && type_ <= kMatrixArray; }
    /// 1 for what is no array. The count of a message array is a bare number, which may be huge.
    std::uint32_t GetNumElements() const;

    const Value& GetValue() const { return value_; }
    /// Null unless the attribute's kind holds a `T`.
    template <class T>
    T* As() {
        return std::get_if<T>(&value_);
    }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value_);
    }

    /// Typed reads of any kind. `index` picks the element of an array; past its end `value` is left alone.
    /// Numbers convert between the colour, float and int kinds: missing components are 0, and a float becomes
    /// an int by truncation. Any other kind gives 0, false, the empty text or the identity.
    void GetInt(std::uint32_t index, std::int32_t& value) const;
    void GetInt2(std::uint32_t index, XInt2& value) const;
    void GetInt3(std::uint32_t index, XInt3& value) const;
    void GetFloat(std::uint32_t index, float& value) const;
    void GetFloat2(std::uint32_t index, XVec2& value) const;
    void GetFloat3(std::uint32_t index, XVec3& value) const;
    /// A single number is repeated in all four components.
    void GetColour(std::uint32_t index, XRgba& value) const;
    /// Floats and ints are true when a component is not all but 0. A colour is false.
    void GetBool(std::uint32_t index, bool& value) const;
    void GetString(std::uint32_t index, std::string& value) const;
    void GetMatrix(std::uint32_t index, XMat44& value) const;

    /// The elements that have an input or an output, ascending and below GetNumElements.
    std::vector<std::uint32_t> GetConnectedElements() const;
    bool HasInput(std::uint32_t element) const { return GetInput(element) != nullptr; }
    const XAttributeConnection* GetInput(std::uint32_t element) const;
    XBase* GetInputNode(const XModel* model, std::uint32_t element) const;
    const std::string& GetInputAttr(const XModel* model, std::uint32_t element) const;
    /// Replaces the element's input.
    bool SetInput(XNodeId node, std::uint32_t element, std::string attribute);
    bool RemoveInput(std::uint32_t element);

    bool HasOutput(std::uint32_t element) const { return GetNumOutputs(element) != 0; }
    std::uint32_t GetNumOutputs(std::uint32_t element) const;
    const XAttributeConnection* GetOutput(std::uint32_t element, std::uint32_t n) const;
    XBase* GetOutputNode(const XModel* model, std::uint32_t element, std::uint32_t n) const;
    XBase* GetOutputNode(const XModel* model, std::uint32_t n) const { return GetOutputNode(model, 0, n); }
    const std::string& GetOutputAttr(const XModel* model, std::uint32_t element, std::uint32_t n) const;
    const std::string& GetOutputAttr(const XModel* model, std::uint32_t n) const {
        return GetOutputAttr(model, 0, n);
    }
    /// Does nothing unless `add` is set.
    void AddOutput(XNodeId node, bool add, std::uint32_t element, std::string attribute);

    /// Drops the connections with a node that is being deleted, as the model's delete flags say.
    void NodeDeath(XModel* model, XNodeId id);

    /// The kind word and the value, which follow the name in text.
    void WriteValue(TextWriter& out) const;
    bool ReadValue(TextReader& in);
    bool DoData(XFileIO& io, const XModel* model);
    std::uint32_t GetDataSize() const;

private:
    std::int32_t type_ = kBool;
    std::string name_ = "default";
    std::unique_ptr<ConnectionList> inputs_;
    std::unique_ptr<ConnectionList> outputs_;
    Value value_;
};

/// Reads the line's text between double quotes, with its backslash escapes. A string `onItsOwnLine`, such as
/// an element of a string array, is on the next line that is not blank, and that whole line is taken even
/// when it holds no quoted text. Any other string is looked for there only when that line begins with a
/// quote, so that the next attribute is not taken for it.
std::string ReadQuotedString(TextReader& in, bool onItsOwnLine = false);

}  // namespace YRT
