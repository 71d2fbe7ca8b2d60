#pragma once

#include "game/view/ui/common/ListItemBase.h"

namespace game {

class BaseData;
class IconBase;
class ShopList;
class SimpleButton;
class TextBox;
class TextItemNum;
class TextLimit;

/// A row of the shop: a tool or a card with its price and what the player holds of it.
class ShopListItem : public ListItemBase {
public:
    explicit ShopListItem(const Ref<BaseData>& record, double width = 630, double height = 128);

    void setObject(const Ref<BaseData>& record, int star = 0);
    void reDraw() override;
    void onSelect() override;
    void onOk();
    void dispose() override;

    Ref<BaseData> data;
    int star = 0;
    Weak<ShopList> list;
    Ref<IconBase> icon;
    Ref<TextBox> itemText;
    Ref<TextItemNum> itemNumText;
    Ref<TextItemNum> priceNumText;
    Ref<SimpleButton> buyBt;
    Ref<TextLimit> limitTimeText;

private:
    /// Whether the row can be bought, and whether that is only because today's first drink is gone.
    struct Offer {
        bool enabled = true;
        bool drinkSoldOut = false;
    };

    /// How many of the record the player holds; no more than 99 can be bought.
    int heldCount() const;
    Offer offerFor(int heldNum) const;
    /// The first drink can be bought once a local day.
    bool boughtDrinkToday() const;
    /// In place of the buy button, the time until the first drink can be bought again.
    void showDrinkWait(Color color);
    void drawRecord(int heldNum, Color color, bool enabled);
};

} // namespace game
