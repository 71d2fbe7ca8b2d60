#pragma once

#include "game/view/ui/common/ListItemBase.h"

namespace game {

class BaseData;
class IconCard;
class LaboCardList;
class SimpleButton;
class TextBox;
class TextItemNum;

/// One card under the roulette: a card that may be used on this wheel offers use while one is held and buy while
/// none is; a card that may not is locked.
class LaboCardListItem : public ListItemBase {
public:
    explicit LaboCardListItem(int width = 630, int height = 110);

    void setObject(const Ref<BaseData>& record, int grade = 0);
    void reDraw() override;
    void numDraw();
    /// The server has taken one card of this row.
    void useCard();
    /// Cards of this row have been bought and added to the item box.
    void buyCard();

    Ref<BaseData> data;
    Weak<LaboCardList> list;
    int cardNum = 0;
    /// How many to buy, when the card purchase page asks.
    int buyNum = 1;
    int star = 0;

    Ref<SimpleButton> useBt;
    Ref<SimpleButton> buyBt;

private:
    void onUseCard();
    void onBuyCard();
    /// The item box's count of the card, which also becomes the record's.
    int heldCount() const;

    Ref<IconCard> icon;
    Ref<TextBox> nameText;
    Ref<TextItemNum> numText;
    Ref<TextBox> explanationText;
};

} // namespace game
