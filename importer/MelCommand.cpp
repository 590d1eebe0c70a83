#include "importer/MelCommand.h"
#include "importer/Console.h"

#include <maya/MCommandResult.h>
#include <maya/MDGModifier.h>
#include <maya/MStringArray.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "importer/Status.h"

namespace YRT::Importer {

MelCommand& MelCommand::Syntax(const char* syntax) {
    text_ += ' ';
    text_ += syntax;
    return *this;
}

MelCommand& MelCommand::Add(std::string_view text) {
    text_ += " \"";
    // Maya would end the whole command at a zero, so the text ends there.
    for (const char c : text.substr(0, text.find('\0'))) {
        switch (c) {
            case '"': text_ += "\\\""; break;
            case '\\': text_ += "\\\\"; break;
            case '\n': text_ += "\\n"; break;
            case '\r': text_ += "\\r"; break;
            default: text_ += c;
        }
    }
    text_ += '"';
    return *this;
}

MelCommand& MelCommand::Add(double number) {
    constexpr int kLongestDouble = 24;
    char digits[kLongestDouble];
    text_ += ' ';
    // The shortest form of 100000 is 1e+05, which is no integer to MEL.
    const bool isInteger =
        number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max();
    const auto written = isInteger ? std::to_chars(digits, std::end(digits), static_cast<int>(number))
                                   : std::to_chars(digits, std::end(digits), number);
    text_.append(digits, written.ptr);
    finite_ = finite_ && std::isfinite(number);
    return *this;
}

MStatus MelCommand::GetText(MString& text) const {
    text = text_.c_str();
    if (finite_) {
        text += ";";
        return MS::kSuccess;
    }
    ShowError("Expected finite numbers, found: " + text);
    text.clear();
    return MS::kInvalidParameter;
}

MStatus MelCommand::Run() const {
    MString text;
    IMPORT_TRY(GetText(text));
    return MGlobal::executeCommand(text, false, false);
}

MStatus MelCommand::Queue(MDGModifier& modifier) const {
    MString text;
    IMPORT_TRY(GetText(text));
    return modifier.commandToExecute(text);
}

MStatus MelCommand::Run(MString& name) const {
    name.clear();
    MString text;
    IMPORT_TRY(GetText(text));
    MCommandResult result;
    IMPORT_TRY(MGlobal::executeCommand(text, result, false, false));

    if (result.resultType() == MCommandResult::kString) return result.getResult(name);
    if (MStringArray names; result.getResult(names) && names.length() > 0) name = names[0];
    return MS::kSuccess;
}

}  // namespace YRT::Importer
