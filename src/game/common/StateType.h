#pragma once

namespace game {

/// The state of the Earth flow, and of each unit on the field.
enum class StateType {
    Zevudize,
    EarthStart,
    EarthMoveCheck,
    EarthSetNextPoint,
    EarthSelectRoute,
    EarthMoveStart,
    EarthMove,
    EarthMoveNext,
    EarthMoveComplete,
    EarthMoveEnd,
    EarthSearchWait,
    EarthSearchStart,
    EarthSearchNext,
    EarthSearchComplete,
    EarthSearchEnd,
    EarthCatchReady,
    EarthCatchStart,
    EarthCatchWait,
    EarthCatchMotion,
    EarthCatchMotionEnd,
    EarthCatchFight,
    EarthCatchFightEnd,
    EarthCatchComplete,
    EarthCatchCompleteEnd,
    EarthCatchEnd,
    EarthCatchNext,
    EarthPauseStart,
    EarthPause,
    EarthPauseEnd,
    EarthWait,
    EarthNone,
    TutorialOpen,
    TutorialWait,
    TutorialStart,
    TutorialMove,
};

} // namespace game
