#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/Mel/Value.h"

namespace host::mel {

using Globals = std::unordered_map<std::string, Value>;

/// The variables that one script or one run of a procedure sees. A variable keeps the type that it was
/// declared with. What a script declares outside every block is global; a procedure sees only the globals
/// that it declares.
class Variables {
public:
    /// Forgets the variables that were declared during its life.
    class Scope {
    public:
        explicit Scope(Variables& variables);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Variables& variables_;
        size_t size_;
    };

    Variables(Globals& globals, bool seesAllGlobals) : globals_(globals), seesAllGlobals_(seesAllGlobals) {}

    /// Null if undeclared. The address holds until the variable's scope ends.
    Value* Find(const std::string& name);
    /// `name` must outlive the scope. A global that exists keeps its value; one of another type throws
    /// `Error`.
    Value& Declare(const std::string& name, Type type, bool global = false);

private:
    struct Binding {
        std::string_view name;
        Value* value;
        std::unique_ptr<Value> owned;  ///< Null for a global.
    };

    Globals& globals_;
    bool seesAllGlobals_;
    int openScopes_ = 0;
    std::vector<Binding> bindings_;
};

}  // namespace host::mel
