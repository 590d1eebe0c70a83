#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/Mel/Error.h"
#include "host/Mel/Value.h"

namespace host::mel {

struct Argument {
    Value value;
    /// Written as an unquoted "-word". Any other string is a flag only if the command declares it.
    bool isFlag = false;
};
using Arguments = std::vector<Argument>;

/// Strict conversions for what a command is given: text that is not wholly a number throws `Error`.
double RequireFloat(const Value& value);
int RequireInt(const Value& value);
bool RequireBool(const Value& value);

struct Flag {
    /// Bits. Under -query only a flag that answers or narrows the query may be given.
    enum Use : unsigned {
        kOnce = 0,
        kRepeatable = 1,
        kQueryable = 2,     ///< Answers -query, and then takes no values.
        kNarrowsQuery = 4,  ///< Keeps its values under -query, and picks what is asked about.
    };

    std::string_view shortName, longName;  ///< Without the dash.
    /// A letter for each value that follows: b(ool), i(nt), f(loat), s(tring) or t(ime, as
    /// `RequireTime` reads it).
    std::string_view values = "";
    Use use = kOnce;
};
constexpr Flag::Use operator|(Flag::Use a, Flag::Use b) { return Flag::Use(unsigned(a) | unsigned(b)); }

inline constexpr Flag kQueryFlag{"q", "query"};
inline constexpr Flag kEditFlag{"e", "edit"};

/// How many arguments a command takes beside its flags.
struct Count {
    size_t least = 0, most = 0;
};
inline constexpr size_t kMany = SIZE_MAX;

/// A command's arguments, checked against its flags. Flags are asked for by their long names.
class Call {
public:
    /// Throws `Error` for an unknown or repeated flag, a missing or mistyped value and a wrong count of
    /// objects.
    Call(std::span<const Flag> flags, Count objects, const Arguments& arguments);

    bool Has(std::string_view flag) const;
    /// Whether -query was given.
    bool IsQuery() const { return query_; }
    /// The long name of the one flag that answers -query. Throws `Error` when there is none or more than one.
    std::string_view Queried() const;
    /// The values of the flag, of all its uses one after another if it is repeatable.
    std::vector<Value> Values(std::string_view flag) const;
    /// The flag's first value. Throws `Error` if the flag was not given.
    const Value& Get(std::string_view flag) const;

    bool Bool(std::string_view flag, bool fallback) const;
    int Int(std::string_view flag, int fallback) const;
    double Float(std::string_view flag, double fallback) const;
    std::string String(std::string_view flag, std::string_view fallback = "") const;

    /// Everything that is neither a flag nor a flag's value, with arrays spread out.
    const std::vector<Value>& Objects() const { return objects_; }
    std::string Object(size_t index) const { return objects_.at(index).ToString(); }

private:
    struct FlagValue {
        const Flag* flag;
        Value value;  ///< Nothing for a flag without values.
    };

    void TakeFlag(const Flag& flag, std::span<const Argument> values);
    const Value* Find(std::string_view flag) const;

    std::vector<FlagValue> flagValues_;
    std::vector<Value> objects_;
    bool query_ = false;
};

/// A built-in command. `run` reports failure by throwing `Error`.
struct Command {
    std::string_view name;
    Value (*run)(const Call& call);
    Count objects;
    std::vector<Flag> flags;
};

/// A built-in that has no flags and takes its arguments whole, arrays by reference.
struct Function {
    std::string_view name;
    Value (*run)(const Arguments& arguments);
    Count arguments;
};

/// Enters its rows in the table of commands when the host starts, so a file of commands ends in
/// `const CommandFamily kLayerCommands{{"createDisplayLayer", CreateDisplayLayer, {0, kMany}, {flags}},
/// ...};` and no other file has to know of it.
struct CommandFamily {
    CommandFamily(std::initializer_list<Command> commands);
};
struct FunctionFamily {
    FunctionFamily(std::initializer_list<Function> functions);
};

/// The one table of built-ins and of the commands that plug-ins register.
using Handler = std::function<Value(const Arguments&)>;
/// False if the name is taken.
bool AddCommand(const std::string& name, Handler handler);
void RemoveCommand(const std::string& name);
const Handler* FindCommand(const std::string& name);

}  // namespace host::mel
