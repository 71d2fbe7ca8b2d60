#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The rocket on the home planet: it steps its clip through charging, take-off and landing. An order that comes before
/// the clip is ready is carried out as soon as it is.
class Locket : public Sprite {
public:
    Locket(Sprite* parentObj, double x, double y);

    /// Plays the present sequence, then charges until `fire`.
    void start();
    /// Takes off in front of the planet and flies on behind it.
    void fire();
    /// Lands, and tells the planet when the engine is out.
    void stop();

private:
    using Order = void (Locket::*)();

    void onAnimationComplete();
    /// False when the order has to wait for the clip.
    bool canObey(Order order);
    void playSequence(std::string_view sequence, bool loop, Order next);
    void onSequenceEnd();

    void idling();
    void changeDepths();
    void returnComplete();

    /// Null until the animation has been loaded.
    Ref<Clip> mc;
    Order waitingOrder = nullptr;
    Order afterSequence = nullptr;
};

} // namespace game
