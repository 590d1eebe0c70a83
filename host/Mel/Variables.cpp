#include "host/Mel/Variables.h"

#include "host/Mel/Error.h"

namespace host::mel {

Variables::Scope::Scope(Variables& variables) : variables_(variables), size_(variables.bindings_.size()) {
    ++variables_.openScopes_;
}

Variables::Scope::~Scope() {
    variables_.bindings_.resize(size_);
    --variables_.openScopes_;
}

Value* Variables::Find(const std::string& name) {
    for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
        if (binding->name == name) return binding->value;
    }
    if (!seesAllGlobals_) return nullptr;
    const auto global = globals_.find(name);
    return global == globals_.end() ? nullptr : &global->second;
}

Value& Variables::Declare(const std::string& name, Type type, bool global) {
    if (type == Type::kNone) throw Error("There is no value to give to \"" + name + "\".");
    if (!global && openScopes_ > 0) {
        auto owned = std::make_unique<Value>(Value::Zero(type));
        bindings_.push_back({name, owned.get(), std::move(owned)});
        return *bindings_.back().value;
    }
    Value& value = globals_.try_emplace(name, Value::Zero(type)).first->second;
    if (value.GetType() != type) {
        throw Error("Invalid redeclaration of variable \"" + name + "\" as a different type.");
    }
    if (openScopes_ > 0) bindings_.push_back({name, &value, nullptr});
    return value;
}

}  // namespace host::mel
