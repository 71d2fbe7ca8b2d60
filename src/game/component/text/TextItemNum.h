#pragma once

#include "game/common/IconType.h"
#include "game/component/text/TextBox.h"

namespace game {

class MarkBase;

/// A number behind the mark of its kind.
class TextItemNum : public Sprite {
public:
    TextItemNum(Sprite* parent, double x, double y, int size = 40, bool visible = true);

    /// Coins get thousands separators, other numbers none.
    static std::string format(int num, IconType type);

    void setNum(int num, IconType type, Color color = GameConfig::COLOR_DEFAULT, bool enable = true);

    Ref<TextBox> numField;
    Ref<MarkBase> icon;
    IconType iconType = IconType::NONE;
};

} // namespace game
