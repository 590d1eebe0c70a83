#pragma once

#include <gmock/gmock.h>

#include <maya/MDagPath.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <set>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Support/ImportLogLock.h"
#include "Support/ScratchFolder.h"
#include "host/Api/Access.h"
#include "host/Graph/Connections.h"
#include "host/Graph/Scene.h"
#include "host/Mel/Interpreter.h"
#include "host/Testing.h"

/// A test that runs in a fresh host, with a `folder` of its own that is also the preferences folder. All that
/// the host would show is in `shown`. MEL that fails, and a name that is not found, throw and so fail the
/// test.
class HostTest : public testing::Test {
protected:
    HostTest() {
        host::RedirectConsole(&shown);
        host::ResetHost();
        host::ThePreferences().folder = folder.Path("");
    }

    ~HostTest() override {
        host::ResetHost();
        host::RedirectConsole(nullptr);
    }

    /// Gives the value of the last statement.
    host::mel::Value Mel(const std::string& script) {
        try {
            return host::mel::Run(script);
        } catch (const host::mel::Error& error) {
            throw std::runtime_error(error.Describe() + "\nin: " + script +
                                     "\nerrors shown: " + testing::PrintToString(shown.errors));
        }
    }
    int MelInt(const std::string& script) { return Mel(script).ToInt(); }
    double MelFloat(const std::string& script) { return Mel(script).ToFloat(); }
    std::string MelString(const std::string& script) { return Mel(script).ToString(); }
    std::vector<int> MelInts(const std::string& script) { return Mel(script).ToInts(); }
    std::vector<double> MelFloats(const std::string& script) { return Mel(script).ToFloats(); }
    std::vector<std::string> MelStrings(const std::string& script) { return Mel(script).ToStrings(); }
    /// Empty for a plug that is not driven.
    static std::string SourceName(const std::string& plug) {
        const host::Plug source = host::Source(host::PlugNamed(plug));
        return source ? source.Name() : "";
    }
    /// `ls` of a type, with its other flags, without the cameras that every scene starts with.
    std::vector<std::string> MadeNodes(const std::string& type, const std::string& flags = "") {
        static const std::set<std::string> startup = [] {
            std::set<std::string> names;
            for (const std::string camera : {"persp", "top", "front", "side"}) {
                const std::string shape = camera + "Shape";
                names.insert({camera, '|' + camera, shape, camera + '|' + shape, '|' + camera + '|' + shape});
            }
            return names;
        }();
        std::vector<std::string> names = MelStrings("ls " + flags + " -type " + type);
        std::erase_if(names, [](const std::string& name) { return startup.contains(name); });
        return names;
    }

    /// The error that ends the script, which is not added to `shown`; empty if it succeeds.
    static std::string MelError(const std::string& script) {
        try {
            host::mel::Run(script);
            return {};
        } catch (const host::mel::Error& error) {
            return error.Describe();
        }
    }

    /// The text as a MEL string literal.
    static std::string Quoted(const std::string& text) {
        std::string literal = "\"";
        for (const char c : text) {
            if (c == '"' || c == '\\' || c == '\n') literal += '\\';
            literal += c == '\n' ? 'n' : c;
        }
        return literal + '"';
    }

    /// A plug-in of this build, by name. It is unloaded when the test ends.
    void LoadPlugin(const std::string& name) {
        if (name.starts_with("scenein")) HoldImportLog();
        host::LoadPlugin(name);
    }
    /// For a test that loads an importer by other means, before it does. A test that reads the importers'
    /// log, or keeps them from writing it, has it to itself.
    void HoldImportLog(ImportLogLock::Use use = ImportLogLock::kWrite) {
        if (!importLog_) importLog_.emplace(use);
    }

    static MObject GetNode(const std::string& name) { return host::ToObject(host::NodeNamed(name)); }
    static MDagPath GetPath(const std::string& name) { return host::ToPath(host::PathNamed(name)); }
    static MPlug GetPlug(const std::string& name) { return host::ToPlug(host::PlugNamed(name)); }

    ScratchFolder folder;
    host::Transcript shown;

private:
    std::optional<ImportLogLock> importLog_;  ///< Let go of once the host has unloaded the plug-ins.
};

/// Matches a list of numbers, such as `MelFloats` gives, within a tolerance.
inline auto FloatsNear(std::vector<double> expected, double tolerance = 1e-6) {
    return testing::Pointwise(testing::DoubleNear(tolerance), std::move(expected));
}
