#pragma once

#include "game/component/text/TextBox.h"

namespace game {

/// An explanation, centred as a block in its width.
class TextExplanation : public Sprite {
public:
    TextExplanation(Sprite* parent, double x, double y, double width, double height, bool visible = true);

    /// Without a text the explanation hides.
    void setData(std::string_view text = {}, Color color = GameConfig::COLOR_DEFAULT);

    Ref<TextBox> textField;
    double contentsWidth;
    double contentsHeight;
};

} // namespace game
