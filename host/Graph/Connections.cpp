#include "host/Graph/Connections.h"

#include <algorithm>

#include "host/Graph/Error.h"
#include "host/Graph/Evaluate.h"
#include "host/Graph/SceneState.h"

namespace host {
namespace {

bool TakesAnything(const Attribute& attribute) {
    return attribute.Kind() == AttributeKind::kMessage ||
           (attribute.Kind() == AttributeKind::kData && attribute.DataType() == MFn::kInvalid);
}

bool CanFeed(const Attribute& from, const Attribute& to) {
    if (TakesAnything(to)) return true;
    if (to.IsNumber()) return from.IsNumber();
    if (to.IsNumberTuple()) return from.IsNumberTuple() && from.Children().size() == to.Children().size();
    if (to.Kind() == AttributeKind::kCompound) return from.Kind() == to.Kind() && !from.IsNumberTuple();
    return from.DataType() == to.DataType() || (from.Kind() == AttributeKind::kData && TakesAnything(from));
}

/// An array that is indexed by instance means its first element, unless it meets a whole array.
Plug EndOfConnection(const Plug& plug, const Plug& other) {
    return plug.IsArray() && other.IsArray() ? plug : plug.ForInstance(0);
}

const Link* FindLink(const Plug& plug) {
    const auto found = Links(*plug.node).find(plug.Key());
    return found == Links(*plug.node).end() ? nullptr : &found->second;
}

Link& MakeLink(const Plug& plug) {
    plug.Materialize();
    return plug.node->plugs.links.try_emplace(plug.Key(), Link{plug}).first->second;
}

template <class Change>
void ShrinkLink(const Plug& plug, const Change& change) {
    auto& links = plug.node->plugs.links;
    const auto found = links.find(plug.Key());
    change(found->second);
    if (!found->second.source && found->second.destinations.empty()) links.erase(found);
}

void KeepLastNumbers(const Plug& plug) {
    if (plug.IsArray()) return;
    if (plug.attribute->IsNumber()) plug.node->plugs.values[plug.Key()] = Evaluate(plug);
    for (size_t i = 0; i < plug.ChildCount(); ++i) KeepLastNumbers(plug.Child(i));
}

void Unlink(const Plug& source, const Plug& destination) {
    ShrinkLink(destination, [](Link& link) { link.source = {}; });
    ShrinkLink(source, [&](Link& link) { EraseLast(link.destinations, destination); });
    --source.node->plugs.outgoing;
    destination.node->plugs.overrides.erase(destination.Key());
    destination.node->Touch();
}

void DisconnectPlug(const Plug& plug) {
    if (const Plug source = Source(plug)) Unlink(source, plug);
    while (!Destinations(plug).empty()) {
        const Plug destination = Destinations(plug).back();
        KeepLastNumbers(destination);
        Unlink(plug, destination);
    }
}

void ClearPlug(const Plug& plug) {
    PlugStore& store = plug.node->plugs;
    DisconnectPlug(plug);
    if (plug.IsArray()) {
        for (const int index : plug.Elements()) ClearPlug(plug.Element(index));
        store.elements.erase(plug.Key());
        return;
    }
    for (size_t i = 0; i < plug.ChildCount(); ++i) ClearPlug(plug.Child(i));
    store.values.erase(plug.Key());
}

}  // namespace

void CheckConnectable(const Plug& source, const Plug& destination) {
    const Plug from = EndOfConnection(source, destination);
    const Plug to = EndOfConnection(destination, source);
    const char* reason = nullptr;
    if (from == to) reason = "they are the same plug";
    if (!from.IsResolved() || !to.IsResolved() || from.IsArray() != to.IsArray())
        reason = "an index is missing";
    if (!CanFeed(*from.attribute, *to.attribute)) reason = "their types differ";
    if (!from.attribute->row.readable) reason = "the source cannot be read";
    if (!to.attribute->row.writable) reason = "the destination cannot be written";
    if (IsLocked(to)) reason = "the destination is locked";
    if (reason) throw Error("Cannot connect " + from.Name() + " to " + to.Name() + ": " + reason);
}

void Connect(const Plug& source, const Plug& destination) {
    CheckConnectable(source, destination);
    const Plug from = EndOfConnection(source, destination);
    const Plug to = EndOfConnection(destination, source);
    if (const Plug existing = Source(to)) {
        throw Error(to.Name() + " already has an incoming connection from " + existing.Name(),
                    MStatus::kFailure);
    }
    MakeLink(from).destinations.push_back(to);
    MakeLink(to).source = from;
    ++from.node->plugs.outgoing;
    to.node->Touch();
}

void Disconnect(const Plug& source, const Plug& destination) {
    const Plug from = EndOfConnection(source, destination);
    const Plug to = EndOfConnection(destination, source);
    if (Source(to) != from) throw Error(from.Name() + " is not connected to " + to.Name(), MStatus::kFailure);
    KeepLastNumbers(to);
    Unlink(from, to);
}

void DisconnectAll(Node& node) {
    // Outputs go first, while the inputs that their last values depend on are still there.
    std::vector<Plug> connected;
    for (const auto& [key, link] : Links(node)) connected.push_back(link.plug);
    std::stable_partition(connected.begin(), connected.end(), [](const Plug& plug) { return !Source(plug); });
    for (const Plug& plug : connected) DisconnectPlug(plug);
}

Plug Source(const Plug& plug) {
    const Link* link = FindLink(plug);
    return link ? link->source : Plug{};
}

Plug Driver(const Plug& plug) {
    if (Links(*plug.node).empty()) return {};
    if (const Plug source = Source(plug)) return source;
    if (plug.IsElement()) {
        const Plug array = Driver(plug.Array());
        if (array) return array.Element(plug.Index());
    }
    if (!plug.attribute->Parent() || plug.IsElement()) return {};
    const Plug compound = Driver(plug.Parent());
    if (!compound || plug.attribute->IndexInParent() >= compound.ChildCount()) return {};
    const Plug twin = compound.Child(plug.attribute->IndexInParent());
    return twin.IsArray() == plug.IsArray() && CanFeed(*twin.attribute, *plug.attribute) ? twin : Plug{};
}

const std::vector<Plug>& Destinations(const Plug& plug) {
    static const std::vector<Plug> kNone;
    const Link* link = FindLink(plug);
    return link ? link->destinations : kNone;
}

void RemoveElement(const Plug& element) {
    const Plug array = element.Array();
    ClearPlug(element);
    EraseLast(element.node->plugs.elements[array.Key()], element.Index());
    element.node->Touch();
}

}  // namespace host
