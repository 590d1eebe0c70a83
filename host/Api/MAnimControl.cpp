#include <maya/MAnimControl.h>

#include <algorithm>

#include "host/Api/Call.h"
#include "host/App/Settings.h"
#include "host/Mel/Units.h"

MTime MAnimControl::currentTime() { return host::mel::UiTime(host::CurrentTime()); }

MStatus MAnimControl::setCurrentTime(const MTime& time) {
    return host::Attempt(HOST_CALL, [&] { host::SetCurrentTime(time.as(MTime::kSeconds)); });
}

MTime MAnimControl::minTime() {
    return {host::TheSceneSettings().playbackStart.as(MTime::uiUnit()), MTime::uiUnit()};
}
MTime MAnimControl::maxTime() {
    return {host::TheSceneSettings().playbackEnd.as(MTime::uiUnit()), MTime::uiUnit()};
}

MStatus MAnimControl::setMinTime(MTime time) { return setMinMaxTime(time, std::max(time, maxTime())); }
MStatus MAnimControl::setMaxTime(MTime time) { return setMinMaxTime(std::min(time, minTime()), time); }

MStatus MAnimControl::setMinMaxTime(MTime min, MTime max) {
    return host::Attempt(HOST_CALL, [&] {
        if (max < min) throw host::Error("The playback range ends before it starts");
        host::TheSceneSettings().playbackStart = min;
        host::TheSceneSettings().playbackEnd = max;
    });
}
