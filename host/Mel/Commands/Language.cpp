// The built-ins that touch no scene: arrays, numbers, strings and messages.

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "host/App/Console.h"
#include "host/App/Modules.h"
#include "host/App/Paths.h"
#include "host/Mel/Command.h"
#include "host/Mel/Interpreter.h"
#include "host/Mel/Operators.h"

namespace host::mel {
namespace {

Value Size(const Arguments& arguments) {
    const Value& value = arguments[0].value;
    return static_cast<int>(value.IsArray() ? value.Elements().size() : value.ToString().size());
}

Value Clear(const Arguments& arguments) {
    arguments[0].value.Elements().clear();
    return 0;
}

Value Abs(const Arguments& arguments) {
    const Value& value = arguments[0].value;
    return Apply(Operator::kMultiply, value, value.ToFloat() < 0 ? -1 : 1);
}

template <double (*function)(double)>
Value OfFloat(const Arguments& arguments) {
    return function(RequireFloat(arguments[0].value));
}

Value PrintValue(const Arguments& arguments) {
    const Value& value = arguments[0].value;
    for (const std::string& text : value.ToStrings()) Print(value.IsArray() ? text + '\n' : text);
    return {};
}

Value Warn(const Arguments& arguments) {
    Show(Severity::kWarning, arguments[0].value.ToString());
    return {};
}

Value RaiseError(const Arguments& arguments) { throw Error(arguments[0].value.ToString()); }

Value Eval(const Arguments& arguments) { return Run(arguments[0].value.ToString()); }

/// A bare name, with ".mel" when it has no extension, is looked for in MAYA_SCRIPT_PATH and the modules'
/// scripts/; a path is taken as it stands.
std::string ScriptFile(const std::string& name) {
    std::filesystem::path file = PathOf(name);
    if (file.has_parent_path() || file.empty()) return name;
    if (!file.has_extension()) file += ".mel";
    std::error_code error;
    for (const std::filesystem::path& folder : SearchPath("MAYA_SCRIPT_PATH", "scripts")) {
        if (std::filesystem::is_regular_file(folder / file, error)) return TextOf(folder / file);
    }
    return TextOf(file);
}

Value Source(const Arguments& arguments) {
    RunFile(ScriptFile(arguments[0].value.ToString()));
    return {};
}

const FunctionFamily kLanguageFunctions{
    {"size", Size, {1, 1}},
    {"clear", Clear, {1, 1}},
    {"abs", Abs, {1, 1}},
    {"sqrt", OfFloat<std::sqrt>, {1, 1}},
    {"floor", OfFloat<std::floor>, {1, 1}},
    {"sin", OfFloat<std::sin>, {1, 1}},
    {"cos", OfFloat<std::cos>, {1, 1}},
    {"print", PrintValue, {1, 1}},
    {"warning", Warn, {1, 1}},
    {"error", RaiseError, {1, 1}},
    {"eval", Eval, {1, 1}},
    {"source", Source, {1, 1}},
};

}  // namespace
}  // namespace host::mel
