#include "host/Graph/NodeType.h"

#include <algorithm>
#include <map>

#include "host/Graph/Error.h"

namespace host {
namespace {

/// Rows are registered in any order, so a type is joined with its bases only when it is first needed.
struct Registration {
    NodeTypeRow row;
    std::unique_ptr<NodeType> type;
};

std::map<std::string, Registration, std::less<>>& Registrations() {
    static std::map<std::string, Registration, std::less<>> registrations;
    return registrations;
}

}  // namespace

NodeType::NodeType(NodeTypeRow row, const NodeType* base) : row_(std::move(row)), base_(base) {
    if (base) {
        const NodeTypeRow& inherited = base->row_;
        if (row_.fn == MFn::kInvalid) row_.fn = inherited.fn;
        row_.alsoFn.push_back(inherited.fn);
        row_.alsoFn.insert(row_.alsoFn.end(), inherited.alsoFn.begin(), inherited.alsoFn.end());
        if (!row_.localMatrix) row_.localMatrix = inherited.localMatrix;
        if (!row_.bounds) row_.bounds = inherited.bounds;
        if (!row_.component) row_.component = inherited.component;
        attributes_ = base->attributes_;
    }
    if (row_.stem.empty()) row_.stem = HasFn(MFn::kShape) ? row_.name + "Shape" : row_.name;
    try {
        for (AttributeRow& attribute : row_.attributes)
            attributes_.Add(std::make_shared<Attribute>(std::move(attribute)));
    } catch (const Error& error) {
        throw std::logic_error("Node type " + row_.name + ": " + error.what());
    }
    row_.attributes.clear();
}

bool NodeType::HasFn(MFn::Type type) const {
    return type == row_.fn || std::find(row_.alsoFn.begin(), row_.alsoFn.end(), type) != row_.alsoFn.end();
}

bool NodeType::IsA(std::string_view typeName) const {
    return Name() == typeName || (base_ && base_->IsA(typeName));
}

void RegisterNodeType(NodeTypeRow row) {
    const std::string name = row.name;
    if (!Registrations().emplace(name, Registration{std::move(row), nullptr}).second) {
        throw Error("The node type " + name + " exists already");
    }
}

const NodeType* FindNodeType(std::string_view name) {
    const auto found = Registrations().find(name);
    if (found == Registrations().end()) return nullptr;
    auto& [row, type] = found->second;
    if (!type) {
        const NodeType* base = FindNodeType(row.base);
        if (!base && !row.base.empty())
            throw std::logic_error("Node type " + row.name + ": unknown base " + row.base);
        type = std::make_unique<NodeType>(row, base);
    }
    return type.get();
}

std::vector<const NodeType*> AllNodeTypes() {
    std::vector<const NodeType*> types;
    for (const auto& registration : Registrations()) types.push_back(FindNodeType(registration.first));
    return types;
}

}  // namespace host
