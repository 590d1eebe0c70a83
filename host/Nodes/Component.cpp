#include "host/Nodes/Component.h"

#include <algorithm>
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

std::optional<IndexRange> ParseIndexRange(std::string_view range, int count) {
    const size_t colon = range.find(':');
    const int first = range == "*" ? 0 : ParseComponentIndex(range.substr(0, colon));
    const int last = range == "*"          ? count - 1
                     : colon == range.npos ? first
                                           : ParseComponentIndex(range.substr(colon + 1));
    if (first < 0 || last < first || last >= count) return std::nullopt;
    return IndexRange{first, last};
}

std::shared_ptr<Component> ParseComponent(Node& shape, std::string_view text, std::string_view word,
                                          MFn::Type kind) {
    if (!text.starts_with(std::string(word) + '[') || !text.ends_with(']')) return nullptr;
    const std::string_view inside = text.substr(word.size() + 1, text.size() - word.size() - 2);
    const std::optional<IndexRange> range = ParseIndexRange(inside, ComponentCount(shape, kind));
    if (!range) return nullptr;

    std::vector<int> elements(range->last - range->first + 1);
    std::iota(elements.begin(), elements.end(), range->first);
    return std::make_shared<Component>(kind, std::move(elements));
}

std::shared_ptr<Component> ParseGridComponent(Node& shape, std::string_view text, std::string_view word,
                                              MFn::Type kind, int columns) {
    const size_t split = text.find("][");
    if (columns < 1 || !text.starts_with(std::string(word) + '[') || !text.ends_with(']') ||
        split == text.npos) {
        return nullptr;
    }
    const std::string_view rowText = text.substr(word.size() + 1, split - word.size() - 1);
    const std::string_view columnText = text.substr(split + 2, text.size() - split - 3);
    const std::optional<IndexRange> rows = ParseIndexRange(rowText, ComponentCount(shape, kind) / columns);
    const std::optional<IndexRange> cells = ParseIndexRange(columnText, columns);
    if (!rows || !cells) return nullptr;

    std::vector<int> elements;
    for (int row = rows->first; row <= rows->last; ++row) {
        for (int column = cells->first; column <= cells->last; ++column)
            elements.push_back(row * columns + column);
    }
    return std::make_shared<Component>(kind, std::move(elements));
}

std::vector<std::string> SpellIndices(const std::vector<int>& elements, int columns) {
    const int width = std::max(columns, 1);
    const auto rowOf = [&](int element) { return columns > 0 ? element / width : 0; };
    // Runs of consecutive cells within one row; a row whose run is that of the row before joins it.
    std::vector<std::pair<IndexRange, IndexRange>> runs;
    for (size_t first = 0, last = 0; first < elements.size(); first = ++last) {
        const int row = rowOf(elements[first]);
        while (last + 1 < elements.size() && elements[last + 1] == elements[last] + 1 &&
               rowOf(elements[last + 1]) == row) {
            ++last;
        }
        const IndexRange cells{elements[first] - row * width, elements[last] - row * width};
        if (!runs.empty() && runs.back().first.last + 1 == row && runs.back().second == cells) {
            runs.back().first.last = row;
        } else {
            runs.push_back({{row, row}, cells});
        }
    }
    const auto spell = [](IndexRange range) {
        return '[' + std::to_string(range.first) +
               (range.last > range.first ? ':' + std::to_string(range.last) : "") + ']';
    };
    std::vector<std::string> texts;
    texts.reserve(runs.size());
    for (const auto& [rows, cells] : runs)
        texts.push_back(columns > 0 ? spell(rows) + spell(cells) : spell(cells));
    return texts;
}

std::vector<std::string> SpellComponent(Node& shape, const Component& component) {
    const bool faces = component.ApiType() == MFn::kMeshPolygonComponent;
    const GeometryKind* points = faces ? nullptr : &GeometryKindOf(shape);
    const std::string word = points ? points->pointWord : "f";
    const int columns = points && points->columns ? points->columns(shape) : 0;
    std::vector<std::string> texts = SpellIndices(component.elements, columns);
    for (std::string& text : texts) text.insert(0, word);
    return texts;
}

std::shared_ptr<ComponentListData> ComponentListOf(Node& shape, const Component& component) {
    const int count = ComponentCount(shape, component.ApiType());
    std::vector<int> sorted = component.elements;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (count == 0 || std::ssize(sorted) != count) {
        return std::make_shared<ComponentListData>(
            SpellComponent(shape, Component(component.ApiType(), sorted)));
    }
    const bool faces = component.ApiType() == MFn::kMeshPolygonComponent;
    const GeometryKind* points = faces ? nullptr : &GeometryKindOf(shape);
    const bool grid = points && points->columns && points->columns(shape) > 0;
    return std::make_shared<ComponentListData>(
        std::vector{std::string(points ? points->pointWord : "f") + (grid ? "[*][*]" : "[*]")});
}

}  // namespace host
