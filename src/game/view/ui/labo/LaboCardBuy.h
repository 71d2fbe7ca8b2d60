#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class ChangeNumberTextBox;
class LaboCardListItem;
class SimpleButton;
class TextBox;

/// Asks how many of one roulette card to buy with gems, and hands the purchase to the synthesis page. It is meant to
/// be shown as an overlay over that page.
class LaboCardBuy : public PageSubBase {
public:
    static constexpr int MAX_NUM = 999;

    using PageSubBase::PageSubBase;

    void init() override;
    void setData(LaboCardListItem* card);
    void drawNum();
    /// The gems cover the count.
    bool checkNum() const;

    Ref<LaboCardListItem> nowCard;
    int buyNum = 1;
    int price = 0;
    int brforSpca = 0;
    int afterSpca = 0;
    int brforNum = 0;
    int afterNum = 0;

private:
    void onPlus();
    void onMinus();
    void onBuyCard();
    void onBackPage();

    Ref<Sprite> container;
    Ref<Sprite> questionLine;
    Ref<TextBox> nameText;
    Ref<TextBox> questionText;
    Ref<TextBox> priceText;
    Ref<TextBox> countText;
    Ref<Image> unitImage;
    Ref<ChangeNumberTextBox> spicaLine;
    Ref<ChangeNumberTextBox> cardLine;
};

} // namespace game
