#pragma once

#include <maya/MGlobal.h>
#include <maya/MSelectionList.h>
#include <maya/MTime.h>

#include <map>
#include <string>

#include "host/Mel/Value.h"

// What the program knows beside the graph.
namespace host {

/// The Maya that the program stands in for, as `about -v` gives it and as its preferences folder is named.
inline constexpr const char* kProgramVersion = "2010";

/// Where Maya keeps the user's preferences: MAYA_APP_DIR, or else "maya" in the user's folder, and below it
/// the version's "prefs" folder. With a closing slash.
std::string PreferencesFolder();

/// Lasts as long as the program.
struct Preferences {
    Preferences();

    std::string folder;  ///< With a closing slash.
    std::map<std::string, mel::Value> optionVariables;
    bool autoKeyframe = false;
    bool undo = true;
};

/// Lasts as long as the scene.
struct SceneSettings {
    std::string file;  ///< Empty while the scene is untitled.
    MTime playbackStart{1, MTime::kFilm};
    MTime playbackEnd{24, MTime::kFilm};
};

Preferences& ThePreferences();
SceneSettings& TheSceneSettings();

/// Without the nodes that have been deleted since they were selected.
MSelectionList ActiveSelection();
void Select(const MSelectionList& items, MGlobal::ListAdjustment adjustment = MGlobal::kReplaceList);

/// A new scene, with its settings and the units as they are at the start.
void StartNewFile();

}  // namespace host
