#include "host/Graph/NameIndex.h"

#include <algorithm>
#include <charconv>

namespace host {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// "arm12" is "arm" and 12; a name without a number has 0.
std::pair<std::string_view, uint64_t> SplitNumber(std::string_view name) {
    constexpr size_t kMostDigits = 18;
    size_t length = name.size();
    while (length > 0 && IsDigit(name[length - 1]) && name.size() - length < kMostDigits) --length;
    uint64_t number = 0;
    std::from_chars(name.data() + length, name.data() + name.size(), number);
    return {name.substr(0, length), number};
}

}  // namespace

std::string LegalName(std::string_view name) {
    std::string legal = !name.empty() && IsDigit(name[0]) ? "_" : "";
    for (const char c : name) legal += IsLetter(c) || IsDigit(c) ? c : '_';
    return legal;
}

size_t NameIndex::Hash::operator()(std::string_view name) const {
    const auto [stem, number] = SplitNumber(name);
    return std::hash<std::string_view>()(stem) + number;
}

size_t NameIndex::Hash::operator()(const ChildKey& key) const {
    constexpr size_t kOddMultiplier = 0x9E3779B1;
    return key.first->Serial() * kOddMultiplier + (*this)(key.second);
}

void NameIndex::Assign(Node& node, std::string_view wanted) {
    const bool numbered = wanted.empty() || wanted.ends_with('#');
    std::string name = LegalName(wanted.substr(0, wanted.size() - wanted.ends_with('#')));
    if (name.empty()) name = node.Type().Row().stem;
    Release(node);

    const size_t scope = numbered || node.Parents().empty() ? kWholeScene : node.Parents()[0]->Serial();
    if (numbered) {
        name = Numbered(node, name, 1, scope);
    } else if (IsTaken(node, name, scope)) {
        const auto [stem, number] = SplitNumber(name);
        name = Numbered(node, std::string(stem), number + 1, scope);
    }

    node.name_ = std::move(name);
    byName_[node.name_].emplace(node.Serial(), &node);
    for (const Node* parent : node.Parents()) children_.emplace(ChildKey{parent, node.name_}, &node);
}

void NameIndex::Release(Node& node) {
    const auto namesakes = byName_.find(node.name_);
    if (namesakes == byName_.end()) return;
    namesakes->second.erase(node.Serial());
    if (namesakes->second.empty()) byName_.erase(namesakes);

    const auto split = SplitNumber(node.name_);
    const auto freeNumber = [&](size_t scope) {
        const auto run = runs_.find({scope, std::string(split.first)});
        if (run != runs_.end()) run->second.freed.insert(split.second);
    };
    freeNumber(kWholeScene);
    for (const Node* parent : node.Parents()) {
        if (FindChild(*parent, node.name_) == &node) Leave(*parent, node);
        freeNumber(parent->Serial());
    }
    node.name_.clear();
}

void NameIndex::Enter(const Node& parent, Node& child) {
    if (!children_.emplace(ChildKey{&parent, child.Name()}, &child).second) Assign(child, child.Name());
}

const NameIndex::Namesakes& NameIndex::Find(const std::string& name) const {
    static const Namesakes kNone;
    const auto found = byName_.find(name);
    return found == byName_.end() ? kNone : found->second;
}

Node* NameIndex::FindChild(const Node& parent, std::string_view name) const {
    const auto found = children_.find({&parent, name});
    return found == children_.end() ? nullptr : found->second;
}

bool NameIndex::IsTaken(const Node& node, const std::string& name, size_t scope) const {
    const Namesakes& namesakes = Find(name);
    if (namesakes.empty()) return false;
    if (scope == kWholeScene || !namesakes.begin()->second->IsDag()) return true;
    return std::any_of(node.Parents().begin(), node.Parents().end(),
                       [&](const Node* parent) { return FindChild(*parent, name) != nullptr; });
}

std::string NameIndex::Numbered(const Node& node, const std::string& stem, uint64_t first, size_t scope) {
    const auto isTaken = [&](uint64_t number) { return IsTaken(node, stem + std::to_string(number), scope); };
    TakenRun& run = runs_[{scope, stem}];
    uint64_t number = first;
    while (number < run.first && isTaken(number)) ++number;
    if (number < run.first || number > run.end) run = {number, number, {}};
    run.first = std::min(run.first, first);

    for (auto freed = run.freed.lower_bound(number); freed != run.freed.end() && *freed < run.end;) {
        const uint64_t candidate = *freed;
        freed = run.freed.erase(freed);
        if (!isTaken(candidate)) return stem + std::to_string(candidate);
    }
    while (isTaken(run.end)) ++run.end;
    run.freed.erase(run.end);
    return stem + std::to_string(run.end++);
}

}  // namespace host
