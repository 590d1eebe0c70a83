#include <YRT/Core/ExtraAttribute.h>

#include <YRT/Core/Model.h>
#include <YRT/IO/FileIO.h>

#include <utility>

namespace YRT {
namespace {

using AttributeValue = XExtraAttribute::Value;

/// Older binary files store no connections, and no count for a message array.
constexpr int kFirstVersionWithConnections = 3;

template <std::size_t... Kinds>
void EmplaceKind(AttributeValue& value, std::size_t kind, std::index_sequence<Kinds...>) {
    ((kind == Kinds ? void(value.emplace<Kinds>()) : void()), ...);
}

ConnectionList& ListIn(std::unique_ptr<ConnectionList>& list) {
    if (!list) list = std::make_unique<ConnectionList>();
    return *list;
}

bool DoConnections(XFileIO& io, std::unique_ptr<ConnectionList>& list) {
    constexpr std::size_t kLeastRecordSize = 10;
    std::size_t count = list ? list->Size() : 0;
    return io.DoCount(count, kLeastRecordSize) && (count == 0 || ListIn(list).DoRecords(io, count));
}

XBase* NodeAtEnd(const XModel* model, const XAttributeConnection* connection) {
    return connection ? model->FindNode(connection->node) : nullptr;
}

const std::string& AttributeAtEnd(const XAttributeConnection* connection) {
    static const std::string kNone;
    return connection ? connection->attribute : kNone;
}

}  // namespace

void XExtraAttribute::SetType(std::int32_t type) {
    type_ = type;
    inputs_.reset();
    outputs_.reset();
    const auto kind = static_cast<std::size_t>((HasKnownType() ? type : kMessage) - kBool);
    EmplaceKind(value_, kind, std::make_index_sequence<std::variant_size_v<Value>>{});
}

std::uint32_t XExtraAttribute::GetNumElements() const {
    if (const auto* messages = As<MessageArray>()) return messages->count;
    return std::visit(
        []<class T>(const T& value) -> std::uint32_t {
            if constexpr (ValueList<T>) return static_cast<std::uint32_t>(value.size());
            return 1;
        },
        value_);
}

std::vector<std::uint32_t> XExtraAttribute::GetConnectedElements() const {
    std::vector<std::uint32_t> elements;
    if (inputs_) inputs_->AppendElements(elements);
    if (outputs_) outputs_->AppendElements(elements);
    std::sort(elements.begin(), elements.end());
    const auto last = std::unique(elements.begin(), elements.end());
    elements.erase(std::lower_bound(elements.begin(), last, GetNumElements()), elements.end());
    return elements;
}

const XAttributeConnection* XExtraAttribute::GetInput(std::uint32_t element) const {
    return inputs_ ? inputs_->Find(element, 0) : nullptr;
}

XBase* XExtraAttribute::GetInputNode(const XModel* model, std::uint32_t element) const {
    return NodeAtEnd(model, GetInput(element));
}

const std::string& XExtraAttribute::GetInputAttr(const XModel*, std::uint32_t element) const {
    return AttributeAtEnd(GetInput(element));
}

bool XExtraAttribute::SetInput(XNodeId node, std::uint32_t element, std::string attribute) {
    RemoveInput(element);
    ListIn(inputs_).Add({node, element, std::move(attribute)});
    return true;
}

bool XExtraAttribute::RemoveInput(std::uint32_t element) { return inputs_ && inputs_->RemoveFirst(element); }

std::uint32_t XExtraAttribute::GetNumOutputs(std::uint32_t element) const {
    return outputs_ ? static_cast<std::uint32_t>(outputs_->Count(element)) : 0;
}

const XAttributeConnection* XExtraAttribute::GetOutput(std::uint32_t element, std::uint32_t n) const {
    return outputs_ ? outputs_->Find(element, n) : nullptr;
}

XBase* XExtraAttribute::GetOutputNode(const XModel* model, std::uint32_t element, std::uint32_t n) const {
    return NodeAtEnd(model, GetOutput(element, n));
}

const std::string& XExtraAttribute::GetOutputAttr(const XModel*, std::uint32_t element,
                                                  std::uint32_t n) const {
    return AttributeAtEnd(GetOutput(element, n));
}

void XExtraAttribute::AddOutput(XNodeId node, bool add, std::uint32_t element, std::string attribute) {
    if (add) ListIn(outputs_).Add({node, element, std::move(attribute)});
}

void XExtraAttribute::NodeDeath(XModel* model, XNodeId id) {
    if (outputs_ && model->GetDeleteFlags().IsSet(kDeleteOutputConnections)) outputs_->RemoveNode(id);
    if (inputs_ && model->GetDeleteFlags().IsSet(kDeleteInputConnections)) inputs_->RemoveNode(id);
}

bool XExtraAttribute::DoData(XFileIO& io, const XModel* model) {
    std::int32_t type = type_;
    if (!io.DoData(type)) return false;
    if (io.IsReading()) SetType(type);

    const bool hasConnections = io.IsWriting() || model->GetFileVersion() >= kFirstVersionWithConnections;
    const auto doValue = [&]<class T>(T& value) {
        if (std::is_same_v<T, Message> || (std::is_same_v<T, MessageArray> && !hasConnections)) return true;
        return io.DoData(value) != 0;
    };
    if (!io.DoData(name_) || !std::visit(doValue, value_)) return false;
    return !hasConnections || (DoConnections(io, inputs_) && DoConnections(io, outputs_));
}

std::uint32_t XExtraAttribute::GetDataSize() const { return MeasureRecord(*this, nullptr); }

}  // namespace YRT
