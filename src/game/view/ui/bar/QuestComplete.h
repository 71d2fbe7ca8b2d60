#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class ServiceResult;
class SimpleButton;
class TextBox;
class TextItemName;
class TextItemNum;

/// What a delivery paid, under a stamp that drops onto the box. It reloads the item box meanwhile, and OK goes back
/// to a freshly loaded bar.
class QuestComplete : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    /// Takes the delivery's answer: fills the box, starts the stamp and asks for the item box.
    void setData(const ServiceResult& answer);

    void stampComplete();
    void onStampComplete();
    void onComplete();

    bool onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer);
    void onBackPage();
    void pageEnd() override;
    /// The page lives for the whole run.
    void dispose() override {}

    Ref<Sprite> container;
    Ref<Sprite> stampSp;
    Ref<Sprite> feeSp;
    Ref<TextItemNum> feeText;
    Ref<TextItemName> itemText;
    Ref<TextBox> getText;
    Ref<TextBox> bonusText;
    Ref<TextItemNum> bonusNumText;
    Ref<TextBox> bonusGetText;
    Ref<SimpleButton> okBt;
    Ref<Tween> tween;

private:
    void resetStamp();
    void showFailure();
    void showReward(const ServiceResult& answer);
    void showItemReward(int rewardType, int rewardNum, const Value& rewardItemId);
    void showBonus(int bonusMoney);
    void layOut();

    Ref<Sprite> rewardLine;
    Ref<Sprite> bonusLine;
};

} // namespace game
