#include <maya/MSelectionList.h>
#include <maya/MStringArray.h>

#include "host/Api/Call.h"

using namespace host;

namespace {

MDagPath PathIfDag(const DagPath& path) { return path.node->IsDag() ? ToPath(path) : MDagPath(); }

/// The component of the shape at or below a path that the text names; null when it names none.
MObject ComponentNamed(const DagPath& shape, std::string_view text) {
    const auto component = shape ? shape.node->Type().Row().component : nullptr;
    return component ? ToObject(component(*shape.node, text)) : MObject();
}

}  // namespace

bool MSelectionList::Holds(const Item& item) const {
    const Object* node = Access::Pointer(item.node).get();
    for (auto at = positions_.lower_bound({node, 0}); at != positions_.end() && at->first == node; ++at) {
        if (items_[at->second] == item) return true;
    }
    return false;
}

void MSelectionList::Add(const Item& item, bool merge) {
    if (merge && Holds(item)) return;
    positions_.emplace(Access::Pointer(item.node).get(), items_.size());
    items_.push_back(item);
}

const MSelectionList::Item& MSelectionList::At(unsigned int index) const {
    CheckIndex(index, items_.size());
    return items_[index];
}

MStatus MSelectionList::add(const MObject& node, bool mergeWithExisting) {
    return Attempt(HOST_CALL, [&] { Add({node, PathIfDag({&NodeOf(node)})}, mergeWithExisting); });
}

MStatus MSelectionList::add(const MDagPath& path, const MObject& component, bool mergeWithExisting) {
    return Attempt(HOST_CALL, [&] {
        if (!component.isNull() && !component.hasFn(MFn::kComponent)) throw Error("Expected a component");
        Add({ToObject(*PathOf(path).node), path, component}, mergeWithExisting);
    });
}

MStatus MSelectionList::add(const MString& name, bool /*searchChildNamespacesToo*/) {
    return Attempt(HOST_CALL, [&] {
        const std::string_view text = View(name);
        const size_t dot = text.find('.');
        const DagPath path = PathNamed(text.substr(0, dot));
        if (dot == text.npos) return Add({ToObject(*path.node), PathIfDag(path)}, true);

        const DagPath shape = ShapeOf(path);
        const MObject component = ComponentNamed(shape, text.substr(dot + 1));
        if (!component.isNull()) return Add({ToObject(*shape.node), ToPath(shape), component}, true);

        const Plug plug = PlugNamed(text);
        Add({ToObject(*plug.node), PathIfDag(plug.node == path.node ? path : shape), {}, ToPlug(plug)}, true);
    });
}

MStatus MSelectionList::merge(const MSelectionList& other, MergeStrategy strategy) {
    return Attempt(HOST_CALL, [&] {
        if (strategy == kMergeNormal) {
            for (const Item& item : other.items_) {
                if (!item.node.isNull()) Add(item, true);
            }
            return;
        }
        MSelectionList difference;
        for (const Item& item : items_) {
            if (!other.Holds(item)) difference.Add(item, false);
        }
        for (const Item& item : other.items_) {
            if (strategy == kXORWithList && !item.node.isNull() && !Holds(item)) difference.Add(item, true);
        }
        *this = std::move(difference);
    });
}

MStatus MSelectionList::clear() {
    return Attempt(HOST_CALL, [&] { *this = {}; });
}

unsigned int MSelectionList::length(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return static_cast<unsigned>(items_.size()); });
}

bool MSelectionList::isEmpty(MStatus* status) const {
    return Answer(HOST_CALL, status, [&] { return items_.empty(); });
}

MStatus MSelectionList::getDependNode(unsigned int index, MObject& node) const {
    return Attempt(HOST_CALL, [&] { node = ToObject(NodeOf(At(index).node)); });
}

MStatus MSelectionList::getDagPath(unsigned int index, MDagPath& path) const {
    return Attempt(HOST_CALL, [&] { path = ToPath(PathOf(At(index).path)); });
}

MStatus MSelectionList::getDagPath(unsigned int index, MDagPath& path, MObject& component) const {
    const MStatus status = getDagPath(index, path);
    if (status) component = items_[index].component;
    return status;
}

MStatus MSelectionList::getPlug(unsigned int index, MPlug& plug) const {
    return Attempt(HOST_CALL, [&] { plug = ToPlug(PlugOf(At(index).plug)); });
}

MStatus MSelectionList::getSelectionStrings(MStringArray& names) const {
    return Attempt(HOST_CALL, [&] {
        names.clear();
        for (const Item& item : items_) {
            if (item.node.isNull()) continue;
            const DagPath path = item.path.isValid() ? PathOf(item.path) : DagPath{&NodeOf(item.node)};
            names.append(ToMString(item.plug.isNull() ? path.PartialName() : PlugOf(item.plug).Name()));
        }
    });
}
