#include "host/App/Settings.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>

#include <cstdlib>

#include "host/App/Platform.h"
#include "host/Graph/Scene.h"

namespace host {
namespace {

std::string DefaultPreferencesFolder() {
    if (const char* application = std::getenv("MAYA_APP_DIR")) return std::string(application) + "/prefs/";
    const std::string home = platform::UserFolder();
    return (home.empty() ? "." : home) + "/maya/prefs/";
}

MSelectionList& StoredSelection() {
    static MSelectionList selection;
    return selection;
}

}  // namespace

Preferences::Preferences() : folder(DefaultPreferencesFolder()) {}

Preferences& ThePreferences() {
    static Preferences preferences;
    return preferences;
}

SceneSettings& TheSceneSettings() {
    static SceneSettings settings;
    return settings;
}

MSelectionList ActiveSelection() {
    MSelectionList living;
    living.merge(StoredSelection());
    return living;
}

void Select(const MSelectionList& items, MGlobal::ListAdjustment adjustment) {
    MSelectionList& selection = StoredSelection();
    switch (adjustment) {
        case MGlobal::kReplaceList: selection = items; break;
        case MGlobal::kAddToList: selection.merge(items); break;
        case MGlobal::kXORWithList: selection.merge(items, MSelectionList::kXORWithList); break;
        case MGlobal::kRemoveFromList: selection.merge(items, MSelectionList::kRemoveFromList); break;
    }
}

void StartNewFile() {
    MTime::setUIUnit(MTime::kFilm);
    MAngle::setUIUnit(MAngle::kDegrees);
    MDistance::setUIUnit(MDistance::kCentimeters);
    StoredSelection() = {};
    TheSceneSettings() = {};
    NewScene();
}

}  // namespace host
