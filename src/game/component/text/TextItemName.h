#pragma once

#include "game/component/text/TextBox.h"
#include "game/model/types/ItemCategory.h"

namespace game {

class MarkCategory;

/// The name of a thing, behind its category mark if it has one, and before a count if one is set.
class TextItemName : public Sprite {
public:
    TextItemName(Sprite* parent, double x, double y, bool visible = true);

    void setData(std::string_view name, std::optional<ItemCategory> itemCategory = std::nullopt,
                 Color textColor = GameConfig::COLOR_DEFAULT, bool enable = true);
    void setNum(int num);
    void setPosition(double x, double y) { moveTo(x, y); }

    Ref<TextBox> textField;
    Ref<MarkCategory> icon;
    /// Null until the first count.
    Ref<TextBox> itemXText;
    Ref<TextBox> numField;
    std::optional<ItemCategory> category;

private:
    Color color = GameConfig::COLOR_DEFAULT;
};

} // namespace game
