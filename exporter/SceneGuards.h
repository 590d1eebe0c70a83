#pragma once

#include <maya/MPlug.h>
#include <maya/MTime.h>

#include <utility>
#include <vector>

// What an export changes in Maya, each for the length of a scope.
namespace YRTExport {

/// Sets the current time back to what it was.
class [[nodiscard]] TimeKeeper {
public:
    TimeKeeper();
    TimeKeeper(const TimeKeeper&) = delete;
    TimeKeeper& operator=(const TimeKeeper&) = delete;
    ~TimeKeeper();

    const MTime& SavedTime() const { return savedTime_; }

private:
    MTime savedTime_;
};

/// Keeps the export's own edits from becoming keys.
class [[nodiscard]] AutoKeyOff {
public:
    AutoKeyOff();
    AutoKeyOff(const AutoKeyOff&) = delete;
    AutoKeyOff& operator=(const AutoKeyOff&) = delete;
    ~AutoKeyOff();

private:
    int autoKeyState_ = 0;
};

/// Switch constraints, expressions, IK and dynamics off and on. What the user had switched off is on
/// afterwards too.
void DisableSceneEvaluation();
void EnableSceneEvaluation();

/// The scene in its bind pose, with its deformers and that evaluation off. The pose stays afterwards, as does
/// the selection of all joints.
class [[nodiscard]] UndeformedScene {
public:
    UndeformedScene();
    UndeformedScene(const UndeformedScene&) = delete;
    UndeformedScene& operator=(const UndeformedScene&) = delete;
    ~UndeformedScene();

private:
    void DisableDeformerEnvelopes();
    void RestoreDeformerEnvelopes();

    std::vector<std::pair<MPlug, float>> disabledEnvelopes_;
};

}  // namespace YRTExport
