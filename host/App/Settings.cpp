#include "host/App/Settings.h"

#include <maya/MAngle.h>
#include <maya/MDistance.h>

#include "host/App/Paths.h"
#include "host/App/Platform.h"
#include "host/Graph/Scene.h"

namespace host {
namespace {

MSelectionList& StoredSelection() {
    static MSelectionList selection;
    return selection;
}

}  // namespace

std::string PreferencesFolder() {
    std::filesystem::path application;
    if (const auto variable = platform::Variable("MAYA_APP_DIR"); variable && !variable->empty()) {
        application = PathOf(*variable);
    } else {
        const std::string home = platform::UserFolder();
        application = PathOf(home.empty() ? "." : home) / "maya";
    }
    return TextOf(application / kProgramVersion / "prefs") + "/";
}

Preferences::Preferences() : folder(PreferencesFolder()) {}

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
