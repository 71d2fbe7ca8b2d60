#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class TextBox;

/// The balloon over the player, with a bar and a countdown: "Blue" while moving, "Red" while searching.
class CharacterBalloon : public Sprite {
public:
    CharacterBalloon(Sprite* parent, double x, double y, const std::string& colour);

    /// Both are in seconds. Something that takes no time shows as done.
    void setProgress(double elapsed, double maximum);

    /// Minutes and seconds in brackets, rounded up.
    static std::string timerStr(double seconds);

private:
    Ref<Image> progressBar;
    Ref<TextBox> progressText;
    /// The whole seconds that the text shows.
    double shown = -1;
};

} // namespace game
