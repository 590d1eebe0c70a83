#include <maya/MArgList.h>
#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>

#include <utility>

#include "host/Api/CommandRunner.h"
#include "host/Api/Values.h"

namespace {

host::mel::Value gCommandResult;

/// A command may run others, and each has a result of its own.
class ResultScope {
public:
    ResultScope() : outer_(std::exchange(gCommandResult, {})) {}
    ~ResultScope() { gCommandResult = std::move(outer_); }
    ResultScope(const ResultScope&) = delete;
    ResultScope& operator=(const ResultScope&) = delete;

private:
    host::mel::Value outer_;
};

MArgList ToArgList(const host::mel::Arguments& arguments) {
    MArgList list;
    for (const host::mel::Argument& argument : arguments) {
        for (const std::string& text : argument.value.ToStrings()) list.addArg(host::ToMString(text));
    }
    return list;
}

}  // namespace

host::mel::Value host::CommandRunner::operator()(const mel::Arguments& arguments) const {
    const PluginCall call(*plugin);
    const ResultScope scope;
    const std::unique_ptr<MPxCommand> command(static_cast<MPxCommand*>(create()));
    if (!command) throw mel::Error("The plug-in could not create the command.");
    if (createSyntax) command->syntax_ = createSyntax();
    const MStatus status = command->doIt(ToArgList(arguments));
    if (!status) throw mel::Error(status.errorString().asChar());
    return gCommandResult;
}

MPxCommand::~MPxCommand() = default;

void MPxCommand::displayError(const MString& text) { MGlobal::displayError(text); }

void MPxCommand::setResult(bool result) { gCommandResult = result; }
void MPxCommand::setResult(int result) { gCommandResult = result; }
void MPxCommand::setResult(double result) { gCommandResult = result; }
void MPxCommand::setResult(const char* result) { setResult(MString(result)); }
void MPxCommand::setResult(const MString& result) { gCommandResult = std::string(host::View(result)); }

void MPxCommand::setResult(const MStringArray& result) {
    std::vector<std::string> texts;
    for (const MString& text : host::Items(result)) texts.emplace_back(host::View(text));
    gCommandResult = texts;
}
