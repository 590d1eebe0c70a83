#pragma once

// Including this header defines the plug-in's `MApiVersion`. Every source of a plug-in but one must
// therefore define MNoVersionString first.

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#ifndef MAYA_API_VERSION
#define MAYA_API_VERSION 201000
#endif

#ifdef _WIN32
#define PLUGIN_EXPORT __declspec(dllexport)
#else
#define PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __clang__
// The entry points have C names only so that the loader can find them; C never calls them.
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

extern "C" {
PLUGIN_EXPORT MStatus initializePlugin(MObject plugin);
PLUGIN_EXPORT MStatus uninitializePlugin(MObject plugin);

#ifndef MNoVersionString
#define HOST_QUOTE(text) #text
#define HOST_QUOTE_VALUE(macro) HOST_QUOTE(macro)
PLUGIN_EXPORT char MApiVersion[] = HOST_QUOTE_VALUE(MAYA_API_VERSION);  // NOLINT(misc-definitions-in-headers)
#endif
}

class MSyntax;

namespace host {
struct Plugin;
}

using MCreatorFunction = void* (*)();
using MCreateSyntaxFunction = MSyntax (*)();

/// Registers what a plug-in adds to the host. A name that is taken, or is not this plug-in's to remove,
/// fails.
class MFnPlugin {
public:
    MFnPlugin(MObject& plugin, const char* vendor = "Unknown", const char* version = "Unknown",
              const char* requiredApiVersion = "Any", MStatus* status = nullptr);

    MStatus registerCommand(const MString& name, MCreatorFunction creator,
                            MCreateSyntaxFunction syntax = nullptr);
    MStatus deregisterCommand(const MString& name);
    /// The texts are not constant, so a caller passes writable buffers; the host only reads them.
    MStatus registerFileTranslator(const MString& name, char* pixmap, MCreatorFunction creator,
                                   char* optionsScript = nullptr, char* defaultOptions = nullptr,
                                   bool requiresFullMel = false);
    MStatus deregisterFileTranslator(const MString& name);

    /// The plug-in's name: its file's, without folder and extension.
    MString name(MStatus* status = nullptr) const;

private:
    host::Plugin* plugin_;
};
