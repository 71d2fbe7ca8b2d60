#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class BaseData;
class ChangeNumberTextBox;
class ServiceResult;
class SimpleButton;
class TextBox;
class TextItemNum;

/// The sale of pieces of one item in one grade: a count chosen with plus and minus, what is left, and the coins
/// after. It stands in the item detail in place of the materials.
class SellPlate : public Sprite {
public:
    explicit SellPlate(Sprite* parent);

    void setData(const Ref<BaseData>& record, int star = 0);
    void onPlus();
    void onMinus();
    void drawNum();
    void onSell();
    bool onHomeServiceSellItemResult(const ServiceResult& answer);
    void onBackPage();

    Ref<BaseData> data;
    int star = 0;
    int salePrice = 0;
    int saleNum = 0;
    int beforNum = 0;
    int afterNum = 0;
    int beforMoney = 0;
    int afterMoney = 0;

    Ref<Sprite> priceLine;
    Ref<TextItemNum> priceNumText;
    Ref<TextBox> saleNumText;
    Ref<Image> unitImage;
    Ref<ChangeNumberTextBox> itemNumText;
    Ref<ChangeNumberTextBox> moneyText;
    Ref<SimpleButton> saleBt;
    Ref<SimpleButton> backBt;
};

} // namespace game
