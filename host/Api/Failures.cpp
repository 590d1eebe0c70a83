#include "host/Api/Failures.h"

#include "host/Graph/Error.h"
#include "host/Graph/Node.h"

namespace host {
namespace {

struct FailingCall {
    std::string name;
    int skip;
    int count;
};

std::vector<FailingCall> failingCalls;
std::vector<std::string> failingPlugs;

/// "MFnBase::object" of "MObject MFnBase::object(MStatus*) const".
std::string_view QualifiedName(std::string_view signature) {
    signature = signature.substr(0, signature.find('('));
    return signature.substr(signature.find_last_of(" *&") + 1);
}

bool NamesPlug(std::string_view name, const Plug& plug) {
    if (const size_t dot = name.find('.'); dot != name.npos) {
        if (name.substr(0, dot) != plug.node->Name()) return false;
        name.remove_prefix(dot + 1);
    }
    for (const Attribute* level = plug.attribute; level; level = level->Parent()) {
        if (level->Name() == name || level->ShortName() == name) return true;
    }
    return false;
}

}  // namespace

void FailCall(std::string name, int skip, int count) {
    failingCalls.push_back({std::move(name), skip, count});
}

void FailPlugRead(std::string name) { failingPlugs.push_back(std::move(name)); }

void ClearFailures() {
    failingCalls.clear();
    failingPlugs.clear();
}

bool ShouldFail(std::string_view call) {
    for (FailingCall& failing : failingCalls) {
        if (failing.count == 0 || failing.name != QualifiedName(call)) continue;
        if (failing.skip > 0) {
            --failing.skip;
        } else {
            --failing.count;
            return true;
        }
    }
    return false;
}

void CheckReadable(const Plug& plug) {
    for (const std::string& name : failingPlugs) {
        if (NamesPlug(name, plug)) throw Error("Cannot read " + plug.Name(), MStatus::kFailure);
    }
}

}  // namespace host
