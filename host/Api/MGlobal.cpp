#include <maya/MCommandResult.h>
#include <maya/MDoubleArray.h>
#include <maya/MGlobal.h>
#include <maya/MIntArray.h>
#include <maya/MStringArray.h>

#include "host/Api/Call.h"
#include "host/App/Console.h"
#include "host/App/Settings.h"
#include "host/Mel/Interpreter.h"

namespace {

MStatus RunMelFor(const char* call, const MString& command, bool display, host::mel::Value& result) {
    host::NoteCommand(host::View(command));
    if (display) host::Show(host::Severity::kInfo, host::View(command));
    if (host::ShouldFail(call)) return MS::kFailure;
    try {
        result = host::mel::Run(host::View(command));
        return MS::kSuccess;
    } catch (const host::mel::Error& error) {
        host::Show(host::Severity::kError, error.Describe());
        return MS::kFailure;
    }
}

template <class T>
MStatus RunMelInto(const MString& command, T& result, bool display) {
    MCommandResult any;
    const MStatus status = MGlobal::executeCommand(command, any, display);
    return status ? any.getResult(result) : status;
}

template <class Take>
MStatus TakeResult(const char* call, const host::mel::Value& value, host::mel::Type type, Take take) {
    return host::Attempt(call, [&] {
        if (value.GetType() != type) throw host::Error("The result has another type");
        take();
    });
}

}  // namespace

MCommandResult::MCommandResult(MStatus* status) : value_(std::make_shared<host::mel::Value>()) {
    if (status) *status = MS::kSuccess;
}

MCommandResult::Type MCommandResult::resultType(MStatus* status) const {
    constexpr Type kByMelType[] = {kInvalid, kInt, kDouble, kString, kIntArray, kDoubleArray, kStringArray};
    return host::Answer(HOST_CALL, status, [&] { return kByMelType[static_cast<int>(value_->GetType())]; });
}

MStatus MCommandResult::getResult(int& result) const {
    return TakeResult(HOST_CALL, *value_, host::mel::Type::kInt, [&] { result = value_->ToInt(); });
}

MStatus MCommandResult::getResult(MString& result) const {
    return TakeResult(HOST_CALL, *value_, host::mel::Type::kString,
                      [&] { result = host::ToMString(value_->ToString()); });
}

MStatus MCommandResult::getResult(MStringArray& result) const {
    return TakeResult(HOST_CALL, *value_, host::mel::Type::kStringArray, [&] {
        result.clear();
        for (const std::string& text : value_->ToStrings()) result.append(host::ToMString(text));
    });
}

void MGlobal::displayInfo(const MString& text) { host::Show(host::Severity::kInfo, host::View(text)); }
void MGlobal::displayWarning(const MString& text) { host::Show(host::Severity::kWarning, host::View(text)); }
void MGlobal::displayError(const MString& text) { host::Show(host::Severity::kError, host::View(text)); }

MStatus MGlobal::executeCommand(const MString& command, bool display, bool) {
    host::mel::Value ignored;
    return RunMelFor(HOST_CALL, command, display, ignored);
}

MStatus MGlobal::executeCommand(const MString& command, MCommandResult& result, bool display, bool) {
    host::mel::Value value;
    const MStatus status = RunMelFor(HOST_CALL, command, display, value);
    result.value_ = std::make_shared<host::mel::Value>(value.Clone());
    return status;
}

MStatus MGlobal::executeCommand(const MString& command, int& result, bool display, bool) {
    return RunMelInto(command, result, display);
}

MStatus MGlobal::executeCommand(const MString& command, MString& result, bool display, bool) {
    return RunMelInto(command, result, display);
}

MStatus MGlobal::executeCommand(const MString& command, MStringArray& result, bool display, bool) {
    return RunMelInto(command, result, display);
}

MStatus MGlobal::getActiveSelectionList(MSelectionList& list) {
    return host::Attempt(HOST_CALL, [&] { list = host::ActiveSelection(); });
}

MStatus MGlobal::setActiveSelectionList(const MSelectionList& list, ListAdjustment adjustment) {
    return host::Attempt(HOST_CALL, [&] { host::Select(list, adjustment); });
}

MStatus MGlobal::selectByName(const MString& name, ListAdjustment adjustment) {
    return host::Attempt(HOST_CALL, [&] {
        MSelectionList list;
        if (!list.add(name)) throw host::Error("The name is unknown or ambiguous");
        host::Select(list, adjustment);
    });
}

MStatus MGlobal::viewFrame(const MTime& time) {
    return host::Attempt(HOST_CALL, [&] { host::SetCurrentTime(time.as(MTime::kSeconds)); });
}

MStatus MGlobal::viewFrame(double frame) { return viewFrame(MTime(frame, MTime::uiUnit())); }

bool MGlobal::getOptionVarValue(const MString& name, MString& value) {
    const auto& variables = host::ThePreferences().optionVariables;
    const auto found = variables.find(name.asChar());
    if (found == variables.end()) return false;
    value = host::ToMString(found->second.ToString());
    return true;
}
