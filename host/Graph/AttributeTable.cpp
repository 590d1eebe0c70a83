#include "host/Graph/AttributeTable.h"

#include "host/Graph/Error.h"
#include "host/Graph/NameIndex.h"
#include "host/Graph/Plug.h"

namespace host {
namespace {

void Flatten(const std::shared_ptr<Attribute>& attribute, std::vector<std::shared_ptr<Attribute>>& family) {
    family.push_back(attribute);
    for (const auto& child : attribute->Children()) Flatten(child, family);
}

}  // namespace

void AttributeTable::Add(const std::shared_ptr<Attribute>& attribute, const AttributeTable* other) {
    if (attribute->Parent()) throw Error("The attribute " + attribute->Name() + " is a child of another");
    std::vector<std::shared_ptr<Attribute>> family;
    Flatten(attribute, family);

    decltype(byName_) names;
    for (const auto& member : family) {
        if (member->ArraysAbove() + member->row.array > kMaxArrayDepth) {
            throw Error("The attribute " + member->Name() + " is inside too many arrays");
        }
        for (const std::string* name : {&member->Name(), &member->ShortName()}) {
            if (name->empty() || LegalName(*name) != *name)
                throw Error("'" + *name + "' is no legal attribute name");
            const bool takenInFamily = names.emplace(*name, member.get()).first->second != member.get();
            if (takenInFamily || Find(*name) || (other && other->Find(*name))) {
                throw Error("The name '" + *name + "' of the attribute " + member->Name() + " is taken");
            }
        }
    }

    byName_.merge(names);
    for (const auto& member : family) {
        member->inUse = true;
        all_.push_back(member);
    }
}

const Attribute* AttributeTable::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

}  // namespace host
