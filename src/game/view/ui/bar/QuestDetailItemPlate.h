#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class QuestObject;
class SimpleButton;
class TextBox;

/// What a plate's button does with a piece.
enum class QuestDetailPlateMode { Cancel, Select };

/// Which box and which grade a plate stands for.
enum class QuestDetailPlateType { DeliverableNormal, DeliverableStar, HaveNormal, HaveStar };

/// One line of a delivery box: the item's name, a count, and the button that moves one piece.
class QuestDetailItemPlate : public Sprite {
public:
    QuestDetailItemPlate(Sprite* parent, double x, double y, double width, QuestDetailPlateType plateType,
                         QuestDetailPlateMode plateMode, const Listener& onTap);

    /// A plate drawn without `enable` is greyed and its button stays disabled.
    void setObject(const QuestObject& quest, bool enable = true);
    /// Shows the count; the button works exactly when it is not 0.
    void setNum(int value);
    /// False disables the button; true enables it again where the count allows.
    void set_itemEnabled(bool value);

    QuestDetailPlateType type;
    QuestDetailPlateMode mode;
    Listener callBack;
    Ref<TextBox> itemText;
    Ref<Image> itemXText;
    Ref<TextBox> itemNumText;
    /// Null on the normal-grade plates.
    Ref<Image> star;
    Ref<SimpleButton> bt;
    int num = 0;
    bool isEnable = true;
    bool itemEnabled = true;

private:
    bool isStarType() const;
    void layOut();
};

} // namespace game
