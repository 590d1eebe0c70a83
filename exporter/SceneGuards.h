#pragma once

#include <maya/MObjectHandle.h>
#include <maya/MPlug.h>
#include <maya/MSelectionList.h>
#include <maya/MTime.h>

#include <list>
#include <optional>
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

/// Plugs that an export must change, each with the value and the lock that it had. Keeping a plug unlocks
/// it, and its parts. On restoring, those whose value changed get it back, and then each has its lock again.
class [[nodiscard]] KeptPlugs {
public:
    /// A driven plug gets its value back from its driver at the next change of time; until then it holds what
    /// was set, which is what the rest of the export would read.
    enum class Driven { kRestored, kLeftToDriver };

    explicit KeptPlugs(Driven driven) : driven_(driven) {}
    KeptPlugs(const KeptPlugs&) = delete;
    KeptPlugs& operator=(const KeptPlugs&) = delete;
    ~KeptPlugs() { Restore(); }

    /// Also each child of a compound.
    void Keep(const MPlug& plug);
    /// Only the locks, without `values`.
    void Restore(bool values = true);

private:
    struct Kept {
        MPlug plug;
        std::optional<double> value;  ///< None for a compound.
        bool isLocked;
    };

    Driven driven_;
    std::vector<Kept> kept_;
};

/// The joints' channels and the selection as they were, for the whole of a file: going to the bind pose
/// moves and selects the joints, and a locked channel must be free for it.
class [[nodiscard]] PosedScene {
public:
    PosedScene();
    PosedScene(const PosedScene&) = delete;
    PosedScene& operator=(const PosedScene&) = delete;
    ~PosedScene();

private:
    struct Joint {
        explicit Joint(const MObject& joint);

        MObjectHandle node;
        std::vector<std::optional<double>> orientation;
        KeptPlugs channels{KeptPlugs::Driven::kLeftToDriver};
    };

    /// Its joint orient and rotate axis.
    static std::vector<std::optional<double>> OrientationOf(const MObject& joint);

    MSelectionList selection_;
    std::list<Joint> joints_;
};

/// The scene in its bind pose, with its deformers and that evaluation off. Afterwards each node has the
/// state and each deformer the envelope that it had; the pose stays until the `PosedScene` ends.
class [[nodiscard]] UndeformedScene {
public:
    UndeformedScene();
    UndeformedScene(const UndeformedScene&) = delete;
    UndeformedScene& operator=(const UndeformedScene&) = delete;
    ~UndeformedScene();

private:
    void DisableDeformerEnvelopes();

    KeptPlugs nodeStates_{KeptPlugs::Driven::kRestored};
    KeptPlugs envelopes_{KeptPlugs::Driven::kRestored};
};

}  // namespace YRTExport
