#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class SimpleButton;
class StaffRoll;

/// The credits of the options: the staff roll without its illustrations, with the players who have cleared the game,
/// in a list that the player scrolls by hand.
class Credit : public Sprite {
public:
    /// Builds the view, hidden, in the options page, with the fixed part of the roll.
    explicit Credit(Sprite* parent);

    /// Back to the top, and the ranking fetched anew.
    void init();

    Ref<Sprite> headLayer;
    Ref<ScrollContainer> scroller;
    Ref<Sprite> container;
    Ref<StaffRoll> staffRoll;
    Ref<SimpleButton> closeBt;

private:
    void validate();
    void onBackPage();
};

} // namespace game
