#include "host/Graph/Plug.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "host/Graph/Dag.h"
#include "host/Graph/Error.h"

namespace host {
namespace {

bool IsBelow(const Attribute& attribute, const Attribute& ancestor) {
    return attribute.Parent() && (attribute.Parent() == &ancestor || IsBelow(*attribute.Parent(), ancestor));
}

void AddElement(std::vector<int>& elements, int index) {
    const auto place = std::lower_bound(elements.begin(), elements.end(), index);
    if (place == elements.end() || *place != index) elements.insert(place, index);
}

/// The number in "[12]", or `kNoIndex`.
int ParseIndex(std::string_view text) {
    if (!text.ends_with(']')) return kNoIndex;
    const char* end = &text.back();
    int index = kNoIndex;
    const auto result = std::from_chars(text.data() + 1, end, index);
    return result.ptr == end && index >= 0 ? index : kNoIndex;
}

}  // namespace

bool Plug::IsResolved() const {
    const auto end = indices.begin() + attribute->ArraysAbove();
    return std::find(indices.begin(), end, kNoIndex) == end;
}

Plug Plug::Child(size_t index) const {
    if (!IsCompound()) throw Error(Name() + " has no children", MStatus::kFailure);
    CheckIndex(index, ChildCount());
    return {node, attribute->Children()[index].get(), indices};
}

Plug Plug::Child(std::string_view name) const {
    const Attribute* child = node->FindAttribute(name);
    if (!child || !IsBelow(*child, *attribute)) throw Error(Name() + " has no child " + std::string(name));
    return {node, child, indices};
}

Plug Plug::Parent() const {
    if (!attribute->Parent()) throw Error(Name() + " has no parent", MStatus::kFailure);
    return {node, attribute->Parent(), IsElement() ? Array().indices : indices};
}

Plug Plug::Array() const {
    if (!IsElement()) throw Error(Name() + " is no element of an array", MStatus::kFailure);
    Plug array = *this;
    array.indices[attribute->ArraysAbove()] = kNoIndex;
    return array;
}

Plug Plug::Element(size_t logicalIndex) const {
    if (!IsArray()) throw Error(Name() + " is no array", MStatus::kFailure);
    CheckIndex(logicalIndex, size_t{std::numeric_limits<int>::max()} + 1);
    Plug element = *this;
    element.indices[attribute->ArraysAbove()] = static_cast<int>(logicalIndex);
    return element;
}

const std::vector<int>& Plug::Elements() const {
    if (!IsArray()) throw Error(Name() + " is no array", MStatus::kFailure);
    auto& arrays = node->plugs.elements;
    if (attribute->row.perInstance) {
        std::vector<int>& elements = arrays[Key()];
        const int last = static_cast<int>(node->InstanceCount()) - 1;
        const bool complete = std::ssize(elements) > last && elements[last] == last;
        for (int i = 0; !complete && i <= last; ++i) AddElement(elements, i);
    }
    static const std::vector<int> kNone;
    const auto found = arrays.find(Key());
    return found == arrays.end() ? kNone : found->second;
}

Plug Plug::NextElement() const {
    const std::vector<int>& elements = Elements();
    return Element(elements.empty() ? 0 : static_cast<size_t>(elements.back()) + 1);
}

void Plug::Materialize() const {
    if (!IsResolved()) throw Error(Name() + " lacks an index", MStatus::kFailure);
    if (IsElement()) AddElement(node->plugs.elements[Array().Key()], Index());
    if (attribute->Parent()) Parent().Materialize();
}

Plug Plug::ForInstance(unsigned instance) const {
    Plug plug = *this;
    if (attribute->Root().row.perInstance && indices[0] == kNoIndex)
        plug.indices[0] = static_cast<int>(instance);
    return plug;
}

std::string Plug::PartialName(PlugSpelling spelling) const {
    std::string text;
    for (const Attribute* level = attribute; level; level = level->Parent()) {
        const bool isLeaf = level == attribute;
        if (!isLeaf && !level->row.array && !spelling.fullPath) continue;
        std::string step = spelling.longNames ? level->Name() : level->ShortName();
        if (level->row.array && (spelling.instanceIndices || !level->row.perInstance)) {
            const int index = indices[level->ArraysAbove()];
            if (index != kNoIndex || !isLeaf) step += "[" + std::to_string(index) + "]";
        }
        text.insert(0, isLeaf ? step : step + ".");
    }
    return text;
}

std::string Plug::Name() const {
    return DagPath{node}.PartialName() + "." + PartialName({.longNames = true});
}

Plug FindPlug(Node& node, std::string_view path) {
    for (Plug plug{&node};;) {
        const std::string_view step = path.substr(0, path.find('.'));
        const std::string_view name = step.substr(0, step.find('['));
        const Attribute* attribute = node.FindAttribute(name);
        if (!attribute || (plug.attribute && !IsBelow(*attribute, *plug.attribute))) return {};
        plug.attribute = attribute;
        if (name.size() < step.size()) {
            const int index = ParseIndex(step.substr(name.size()));
            if (index == kNoIndex || !plug.IsArray()) return {};
            plug = plug.Element(index);
        }
        if (step.size() == path.size()) return plug;
        path.remove_prefix(step.size() + 1);
    }
}

}  // namespace host
