#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class TextBox;

/// A warning panel inside the game's own layer. It is built when it is first drawn.
class AlertWindow : public Sprite {
public:
    AlertWindow() { set_visible(false); }

    void init();
    using Sprite::draw;
    /// Shows `value` with `etc` on the line below.
    void draw(std::string_view value, const Value& etc);
    void onOk() { set_visible(false); }

private:
    Ref<TextBox> textBox;
    bool initFlag = false;
};

} // namespace game
