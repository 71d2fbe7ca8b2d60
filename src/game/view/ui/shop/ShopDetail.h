#pragma once

#include "game/model/types/ItemType.h"
#include "game/view/ui/page/PageSubBase.h"

namespace game {

class BaseData;
class ChangeNumberTextBox;
class IconBase;
class ServiceResult;
class SimpleButton;
class TextBox;
class TextExplanation;
class TextItemNum;

/// The purchase of some pieces of one tool or card for gems, from the shop or from the laboratory's cards.
class ShopDetail : public PageSubBase {
public:
    static constexpr int MAX_HELD = 99;

    using PageSubBase::PageSubBase;

    void init() override;
    void setData(const Ref<BaseData>& record, int star = 0, bool callItemBox = false);
    void onPlus();
    void onMinus();
    void onOk();
    void onCancel();
    void drawNum();
    bool onShopServiceBuyToolResult(const ServiceResult& answer);
    bool onShopServiceBuyCardResult(const ServiceResult& answer);
    bool stageServiceUseToolResult(const ServiceResult& answer);

    Ref<BaseData> data;
    int star = 0;
    /// Opened by the laboratory's cards rather than the shop.
    bool callItemBox = false;
    int buyNum = 1;
    int beforNum = 0;

    Ref<IconBase> icon;
    Ref<TextBox> itemText;
    Ref<TextItemNum> itemNumText;
    Ref<TextItemNum> priceNumText;
    Ref<TextExplanation> explanationText;
    Ref<TextBox> messageText;
    Ref<TextBox> buyNumText;
    Ref<Image> unitImage;
    Ref<SimpleButton> plusBt;
    Ref<SimpleButton> minusBt;
    Ref<ChangeNumberTextBox> haveNumText;
    Ref<ChangeNumberTextBox> spicaText;
    Ref<SimpleButton> buyBt;
    Ref<SimpleButton> cancelBt;

private:
    /// Adds the pieces bought to the held record of `id`, making one from `model` when none is held.
    void addHeld(int id, const BaseData& model);
    void redrawOrigin(ItemType kind);
    void clearOrigin();
};

} // namespace game
