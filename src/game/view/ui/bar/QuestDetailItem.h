#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class IconItem;
class IconRecipeStatus;
class MarkStar;
class QuestObject;
class TextItemName;
class TextItemNum;
class TextLimit;

/// The quest at the top of the delivery page: what it asks for, what it pays and how long it runs. Never greyed.
class QuestDetailItem : public Sprite {
public:
    QuestDetailItem(Sprite* parent, double x, double y);

    void setObject(const QuestObject& quest);

    Ref<IconItem> icon;
    Ref<IconRecipeStatus> status;
    Ref<MarkStar> star;
    Ref<TextItemName> itemText;
    Ref<TextItemNum> feeText;
    Ref<TextItemName> feeItemText;
    Ref<TextLimit> limitTimeText;

private:
    Ref<Sprite> iconLayer;
};

} // namespace game
