#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The god of a home: a clip that sleeps, sleeps over a waiting bonus, or wakes, and that can be tapped. The clip is
/// the registry's shared one, so it is only lent to this button.
class AnimationButton : public Sprite {
public:
    static constexpr std::string_view SLEEP = "Sleep";
    static constexpr std::string_view SLEEP_BONUS = "SleepBonus";
    static constexpr std::string_view WAKE = "Wake";

    AnimationButton(Sprite* parent, double x, double y);

    /// Only while no clip is held.
    void setAnimation(const Ref<Clip>& clip);
    void removeAnimation();

    void sleep();
    void sleepBonus();
    /// Plays "Wake" once, then sleeps.
    void wake();

    Ref<Clip> mc;
    std::string nowSequence;
    bool nextFlag = false;

private:
    void play(std::string_view sequence);
    void onWakeEnd();
    void onTouch(TouchEvent& event);
};

} // namespace game
