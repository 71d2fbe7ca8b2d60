#pragma once

#include "game/Prelude.h"

namespace game {

class ChangeNumberTextBox;
class IconItem;
class ItemData;
class TextBox;
class TextItemId;
class TextItemName;

/// The result of a synthesis on its page. Drawing it also pays the cost and adds the pieces made to the item box.
class LaboSynthesisCompleteItem : public Object {
public:
    explicit LaboSynthesisCompleteItem(Sprite* parent);

    /// `itemData` is null when nothing was made. An item that the master lacks is shown without icon or name.
    void setData(int cost, int isStar, const Ref<ItemData>& itemData, bool isKnown = true);
    void dispose() {}

    int beforNum = 0;
    int beforStar = 0;
    int beforMoney = 0;
    int afterNum = 0;
    int afterStar = 0;
    int afterMoney = 0;

private:
    /// Counts what was made into the held record, in one grade or the other, keeping the figures before and after.
    void addMade(const ItemData& itemData, int normalMade, int starMade);
    void payCost(int cost);

    Ref<Sprite> imageLayer;
    Ref<Sprite> textLayer;
    Ref<Sprite> iconLayer;
    Ref<Sprite> colorLayer;
    Ref<Image> starImage;
    Ref<IconItem> icon;
    Ref<TextItemId> idText;
    Ref<TextItemName> nameText;
    Ref<Sprite> madeLine;
    Ref<TextBox> gaText;
    Ref<TextBox> countText;
    Ref<TextBox> unitText;
    Ref<TextBox> failureText;
    Ref<ChangeNumberTextBox> numLine;
    Ref<ChangeNumberTextBox> starLine;
    Ref<ChangeNumberTextBox> moneyLine;
};

} // namespace game
