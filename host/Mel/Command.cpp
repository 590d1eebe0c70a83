#include "host/Mel/Command.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "host/Mel/Lexer.h"
#include "host/Mel/Units.h"

namespace host::mel {
namespace {

std::unordered_map<std::string, Handler>& CommandTable() {
    static std::unordered_map<std::string, Handler> table;
    return table;
}

void AddBuiltIn(std::string_view name, Handler handler) {
    if (!AddCommand(std::string(name), std::move(handler))) {
        throw std::logic_error("Two built-in commands are named " + std::string(name));
    }
}

void CheckCount(size_t found, Count count) {
    if (found >= count.least && found <= count.most) return;
    const bool few = found < count.least;
    const char* bound = count.least == count.most ? "" : few ? "at least " : "at most ";
    throw Error("Expected " + std::string(bound) + std::to_string(few ? count.least : count.most) +
                " argument(s), found " + std::to_string(found) + ".");
}

const Flag* MatchFlag(std::span<const Flag> flags, const Argument& argument) {
    const std::string* text = argument.value.AsString();
    if (!text || !text->starts_with('-')) return nullptr;
    const std::string_view name = std::string_view(*text).substr(1);
    for (const Flag& flag : flags) {
        if (name == flag.shortName || name == flag.longName) return &flag;
    }
    if (argument.isFlag) throw Error("Invalid flag: " + *text);
    return nullptr;
}

bool AsksQuery(const Argument& argument) {
    const std::string* text = argument.value.AsString();
    return text && (*text == "-q" || *text == "-query");
}

Value ConvertFlagValue(char letter, const Value& value) {
    switch (letter) {
        case 'b': return RequireBool(value);
        case 'i': return RequireInt(value);
        case 'f': return RequireFloat(value);
        case 's': return value.ToString();
        case 't': RequireTime(value); return value;
        default: return value;
    }
}

}  // namespace

double RequireFloat(const Value& value) {
    const std::string* text = value.AsString();
    if (!text) return value.ToFloat();
    const std::optional<Value> number = ParseNumber(*text);
    if (!number) throw Error("Expected a number, found \"" + *text + "\".");
    return number->ToFloat();
}

int RequireInt(const Value& value) { return Value(RequireFloat(value)).ToInt(); }

bool RequireBool(const Value& value) {
    if (const std::string* text = value.AsString()) {
        if (*text == "true" || *text == "on" || *text == "yes") return true;
        if (*text == "false" || *text == "off" || *text == "no") return false;
    }
    return RequireFloat(value) != 0;
}

Call::Call(std::span<const Flag> flags, Count objects, const Arguments& arguments) {
    flagValues_.reserve(flags.size());
    query_ = std::any_of(arguments.begin(), arguments.end(), AsksQuery);
    for (std::span<const Argument> rest = arguments; !rest.empty();) {
        const Argument& argument = rest.front();
        rest = rest.subspan(1);
        if (const Flag* flag = MatchFlag(flags, argument)) {
            if (query_ && flag->longName != kQueryFlag.longName && !(flag->use & Flag::kQueryable) &&
                !(flag->use & Flag::kNarrowsQuery))
                throw Error("Flag -" + std::string(flag->longName) + " cannot be queried.");
            const size_t count = query_ && (flag->use & Flag::kQueryable) ? 0 : flag->values.size();
            if (count > rest.size()) throw Error("Flag -" + std::string(flag->longName) + " lacks a value.");
            TakeFlag(*flag, rest.first(count));
            rest = rest.subspan(count);
        } else if (argument.value.IsArray()) {
            const std::vector<Value>& elements = argument.value.Elements();
            objects_.insert(objects_.end(), elements.begin(), elements.end());
        } else {
            objects_.push_back(argument.value);
        }
    }
    CheckCount(objects_.size(), objects);
}

void Call::TakeFlag(const Flag& flag, std::span<const Argument> values) {
    if (!(flag.use & Flag::kRepeatable) && Has(flag.longName)) {
        throw Error("Flag -" + std::string(flag.longName) + " is given more than once.");
    }
    if (values.empty()) flagValues_.push_back({&flag, {}});
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i].isFlag) throw Error("Flag -" + std::string(flag.longName) + " lacks a value.");
        flagValues_.push_back({&flag, ConvertFlagValue(flag.values[i], values[i].value)});
    }
}

const Value* Call::Find(std::string_view flag) const {
    for (const FlagValue& given : flagValues_) {
        if (given.flag->longName == flag) return &given.value;
    }
    return nullptr;
}

bool Call::Has(std::string_view flag) const { return Find(flag) != nullptr; }

std::string_view Call::Queried() const {
    std::string_view queried;
    for (const FlagValue& given : flagValues_) {
        if (!(given.flag->use & Flag::kQueryable) || given.flag->longName == queried) continue;
        if (!queried.empty())
            throw Error("Expected one flag to query, found -" + std::string(queried) + " and -" +
                        std::string(given.flag->longName) + ".");
        queried = given.flag->longName;
    }
    if (queried.empty()) throw Error("Expected a flag to query.");
    return queried;
}

std::vector<Value> Call::Values(std::string_view flag) const {
    std::vector<Value> values;
    for (const FlagValue& given : flagValues_) {
        if (given.flag->longName == flag) values.push_back(given.value);
    }
    return values;
}

const Value& Call::Get(std::string_view flag) const {
    const Value* value = Find(flag);
    if (!value) throw Error("Flag -" + std::string(flag) + " is required.");
    return *value;
}

bool Call::Bool(std::string_view flag, bool fallback) const {
    return Has(flag) ? Get(flag).ToBool() : fallback;
}

int Call::Int(std::string_view flag, int fallback) const { return Has(flag) ? Get(flag).ToInt() : fallback; }

double Call::Float(std::string_view flag, double fallback) const {
    return Has(flag) ? Get(flag).ToFloat() : fallback;
}

std::string Call::String(std::string_view flag, std::string_view fallback) const {
    return Has(flag) ? Get(flag).ToString() : std::string(fallback);
}

CommandFamily::CommandFamily(std::initializer_list<Command> commands) {
    for (const Command& command : commands) {
        AddBuiltIn(command.name, [command](const Arguments& arguments) {
            return command.run(Call(command.flags, command.objects, arguments));
        });
    }
}

FunctionFamily::FunctionFamily(std::initializer_list<Function> functions) {
    for (const Function& function : functions) {
        AddBuiltIn(function.name, [function](const Arguments& arguments) {
            CheckCount(arguments.size(), function.arguments);
            return function.run(arguments);
        });
    }
}

bool AddCommand(const std::string& name, Handler handler) {
    return CommandTable().emplace(name, std::move(handler)).second;
}

void RemoveCommand(const std::string& name) { CommandTable().erase(name); }

const Handler* FindCommand(const std::string& name) {
    const auto found = CommandTable().find(name);
    return found == CommandTable().end() ? nullptr : &found->second;
}

}  // namespace host::mel
