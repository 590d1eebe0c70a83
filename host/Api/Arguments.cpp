// MSyntax, MArgList and MArgDatabase: a plug-in's flags are checked by the same code as the host's own.

#include <maya/MArgDatabase.h>
#include <maya/MArgList.h>
#include <maya/MSyntax.h>
#include <maya/MTime.h>

#include <climits>
#include <optional>

#include "host/Api/Call.h"
#include "host/App/Console.h"
#include "host/Mel/Lexer.h"
#include "host/Mel/Scene.h"
#include "host/Mel/Units.h"

namespace {

constexpr size_t kLongestShortFlag = 3;

std::string_view WithoutDash(const char* flag) {
    const std::string_view name = flag ? flag : "";
    return name.substr(name.starts_with('-'));
}

std::string_view ValueLetter(MSyntax::MArgType type) {
    switch (type) {
        case MSyntax::kNoArg: return "";
        case MSyntax::kBoolean: return "b";
        case MSyntax::kLong:
        case MSyntax::kUnsigned: return "i";
        case MSyntax::kDouble:
        case MSyntax::kDistance:
        case MSyntax::kAngle: return "f";
        case MSyntax::kString: return "s";
        case MSyntax::kTime: return "t";
        case MSyntax::kInvalidArgType: break;
    }
    throw host::Error("Not a type of argument");
}

host::mel::Arguments ToMelArguments(const MArgList& list) {
    host::mel::Arguments arguments;
    for (unsigned i = 0; i < list.length(); ++i) {
        const std::string text = list.asString(i).asChar();
        arguments.push_back({text, host::mel::LooksLikeFlag(text)});
    }
    return arguments;
}

}  // namespace

MStatus MSyntax::addFlag(const char* shortName, const char* longName, MArgType first, MArgType second,
                         MArgType third) {
    return host::Attempt(HOST_CALL, [&] {
        Flag flag{std::string(WithoutDash(shortName)), std::string(WithoutDash(longName)), {}};
        if (flag.shortName.empty() || flag.shortName.size() > kLongestShortFlag ||
            flag.longName.size() <= kLongestShortFlag) {
            throw host::Error("A name of the flag has the wrong length");
        }
        for (const Flag& other : flags_) {
            if (other.shortName == flag.shortName || other.longName == flag.longName)
                throw host::Error("The flag exists");
        }
        for (const MArgType type : {first, second, third}) flag.values += ValueLetter(type);
        flags_.push_back(std::move(flag));
    });
}

MStatus MSyntax::setObjectType(MObjectFormat format, unsigned minimum) {
    return setObjectType(format, minimum, UINT_MAX);
}

MStatus MSyntax::setObjectType(MObjectFormat format, unsigned minimum, unsigned maximum) {
    if (format == kInvalidObjectFormat || minimum > maximum) return MS::kInvalidParameter;
    format_ = format;
    minimum_ = format == kNone ? 0 : minimum;
    maximum_ = format == kNone ? 0 : maximum;
    return MS::kSuccess;
}

unsigned MArgList::length(MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] { return arguments_.length(); });
}

MString MArgList::asString(unsigned index, MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] {
        host::CheckIndex(index, arguments_.length());
        return arguments_[index];
    });
}

struct MArgDatabase::Parsed {
    Parsed(const MSyntax& commandSyntax, const MArgList& arguments) : syntax(commandSyntax) {
        for (const MSyntax::Flag& flag : syntax.flags_) {
            flags.push_back({flag.shortName, flag.longName, flag.values});
        }
        const host::mel::Count count{syntax.selectionAsDefault_ ? 0 : syntax.minimum_, syntax.maximum_};
        call.emplace(flags, count, ToMelArguments(arguments));
        if (syntax.format_ != MSyntax::kSelectionList) return;
        objects = syntax.selectionAsDefault_ ? host::mel::ObjectsOrSelection(*call)
                                             : host::mel::NamedObjects(*call);
        if (objects.length() < syntax.minimum_) throw host::Error("Not enough objects are selected.");
    }

    static const Parsed& Of(const MArgDatabase& database) {
        if (!database.parsed_) throw host::Error("The arguments were not parsed", MStatus::kFailure);
        return *database.parsed_;
    }

    std::string_view LongName(const char* flag) const {
        for (const host::mel::Flag& known : flags) {
            if (known.shortName == WithoutDash(flag) || known.longName == WithoutDash(flag))
                return known.longName;
        }
        throw host::Error("The syntax has no such flag");
    }

    host::mel::Value Argument(const char* flag, unsigned index) const {
        const std::vector<host::mel::Value> values = call->Values(LongName(flag));
        host::CheckIndex(index, values.size());
        return values[index];
    }

    MSyntax syntax;  // `flags` views its texts, and `call` points into `flags`.
    std::vector<host::mel::Flag> flags;
    std::optional<host::mel::Call> call;
    MSelectionList objects;
};

MArgDatabase::MArgDatabase(const MSyntax& syntax, const MArgList& arguments, MStatus* status)
    : parsed_(host::Answer(HOST_CALL, status, [&] {
          try {
              return std::make_shared<const Parsed>(syntax, arguments);
          } catch (const host::Error& error) {
              host::Show(host::Severity::kError, error.what());
              throw;
          }
      })) {}

bool MArgDatabase::isFlagSet(const char* flag, MStatus* status) const {
    return host::Answer(HOST_CALL, status, [&] {
        const Parsed& parsed = Parsed::Of(*this);
        return parsed.call->Has(parsed.LongName(flag));
    });
}

MStatus MArgDatabase::getFlagArgument(const char* flag, unsigned index, MString& value) const {
    return host::Attempt(
        HOST_CALL, [&] { value = host::ToMString(Parsed::Of(*this).Argument(flag, index).ToString()); });
}

MStatus MArgDatabase::getFlagArgument(const char* flag, unsigned index, MTime& value) const {
    return host::Attempt(HOST_CALL, [&] { value = RequireTime(Parsed::Of(*this).Argument(flag, index)); });
}

MStatus MArgDatabase::getObjects(MSelectionList& objects) const {
    return host::Attempt(HOST_CALL, [&] {
        const Parsed& parsed = Parsed::Of(*this);
        if (parsed.syntax.format_ != MSyntax::kSelectionList)
            throw host::Error("The syntax takes no selection list");
        objects = parsed.objects;
    });
}
