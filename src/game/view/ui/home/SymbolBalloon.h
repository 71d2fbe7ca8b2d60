#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class TextBox;

/// The banner under the header that names the player's next goal.
class SymbolBalloon : public Sprite {
public:
    SymbolBalloon();

    /// Chooses the goal by the tutorial step and the star symbols. Does nothing before the first player status.
    void setData();

private:
    void setWidth();

    Ref<Sprite> allLayer;
    Ref<Image> belt;
    Ref<Image> leftMark;
    Ref<Image> title;
    Ref<TextBox> message;
    Ref<Image> rightMark;
};

} // namespace game
