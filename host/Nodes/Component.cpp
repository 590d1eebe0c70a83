#include "host/Nodes/Component.h"

#include <charconv>
#include <numeric>

#include "host/Graph/Error.h"
#include "host/Nodes/Geometry.h"
#include "host/Nodes/Mesh/MeshNode.h"

namespace host {
namespace {

/// Negative unless the whole text is an index.
int ParseComponentIndex(std::string_view text) {
    int index = -1;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, index).ptr == end ? index : -1;
}

}  // namespace

bool Component::HasFn(MFn::Type type) const { return type == MFn::kComponent || Object::HasFn(type); }

int ComponentCount(Node& shape, MFn::Type kind) {
    if (kind == MFn::kMeshPolygonComponent && shape.HasFn(MFn::kMesh)) return MeshOf(shape).NumFaces();
    const GeometryKind& geometry = GeometryKindOf(shape);
    if (kind != geometry.pointComponent) throw Error(shape.Name() + " has no components of that kind");
    return geometry.count(shape);
}

void CheckComponent(Node& shape, const Component& component) {
    const int count = ComponentCount(shape, component.ApiType());
    for (const int element : component.elements) CheckIndex(element, count);
}

std::shared_ptr<Component> ParseComponent(Node& shape, std::string_view text, std::string_view word,
                                          MFn::Type kind) {
    if (!text.starts_with(std::string(word) + '[') || !text.ends_with(']')) return nullptr;
    const std::string_view range = text.substr(word.size() + 1, text.size() - word.size() - 2);
    const size_t colon = range.find(':');
    const int count = ComponentCount(shape, kind);
    const int first = range == "*" ? 0 : ParseComponentIndex(range.substr(0, colon));
    const int last = range == "*"          ? count - 1
                     : colon == range.npos ? first
                                           : ParseComponentIndex(range.substr(colon + 1));
    if (first < 0 || last < first || last >= count) return nullptr;

    std::vector<int> elements(last - first + 1);
    std::iota(elements.begin(), elements.end(), first);
    return std::make_shared<Component>(kind, std::move(elements));
}

}  // namespace host
