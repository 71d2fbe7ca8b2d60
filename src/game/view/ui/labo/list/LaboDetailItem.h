#pragma once

#include "game/Prelude.h"

namespace game {

class ChangeNumberTextBox;
class IconItem;
class IconRecipeStatus;
class ItemData;
class LaboDetail;
class TextItemName;

/// The product at the top of the recipe detail: the pieces held and the coins, before and after one synthesis.
class LaboDetailItem : public Object {
public:
    LaboDetailItem(LaboDetail* page, double x, double y);

    void setObject(const Ref<ItemData>& itemData);
    void set_synthesisNum(int value);

    Ref<ItemData> data;
    int synthesisNum = 0;
    int cost = 0;
    int beforNum = 0;
    int beforStar = 0;
    int beforMoney = 0;
    int afterNum = 0;
    int afterMoney = 0;

private:
    void draw();

    Ref<Sprite> textSp;
    Ref<Sprite> iconSp;
    Ref<IconItem> icon;
    Ref<IconRecipeStatus> statusIcon;
    Ref<TextItemName> nameText;
    Ref<ChangeNumberTextBox> numLine;
    Ref<ChangeNumberTextBox> coinLine;
};

} // namespace game
