#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The story that a new player reads: a text rising over the title movie, ending in a white-out. It goes by the
/// clock, so late ticks skip rather than slow it.
class Prologue : public Sprite {
public:
    /// Starts at once, and drives `titleMovie` from now on.
    Prologue(Sprite* parent, const Ref<Clip>& titleMovie, const Callback<>& onWhite);

    /// The text rises faster while the player presses.
    void set_isHurried(bool value) { isHurried = value; }
    void dispose() override;

private:
    void onTick();
    void raiseText(double now);
    void playClosingFrames(double now);
    void whiten(double now);

    Ref<Clip> movie;
    Callback<> onEnd;
    Ref<Quad> backdrop;
    Ref<Quad> white;
    Ref<Image> story;
    Ref<Timer> timer;
    /// When the text began to rise, and later when it had gone.
    double phaseStart;
    double lastTick;
    std::optional<double> whiteOutStart;
    bool isHurried = false;
};

} // namespace game
