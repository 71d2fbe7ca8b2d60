#pragma once

#include "game/component/text/TextBox.h"

namespace game {

/// An item's number in the picture book: the last three digits of its identifier, always in the default colour.
class TextItemId : public Sprite {
public:
    TextItemId(Sprite* parent, double x, double y, bool visible = true);

    void setData(std::optional<int> value = std::nullopt);

    Ref<TextBox> textField;
};

} // namespace game
