#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class QuestDetailDeliverableItem;
class QuestDetailHaveItem;
class QuestDetailItem;
class QuestListItem;
class QuestObject;
class ServiceResult;
class SimpleButton;

/// The delivery of one quest: the player moves pieces, one at a time, from what is held into the delivery, by grade,
/// and reports them once the quest's count is reached.
class QuestDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    /// Shows the quest of that row, with nothing chosen yet.
    void setData(const Ref<QuestListItem>& item);

    void selectNormalItem();
    void selectStarItem();
    void cancelNormalItem();
    void cancelStarItem();
    /// Report works exactly when the delivery is complete.
    void checkDelivery();

    void onComplete();
    bool onQuestServiceQuestClearResult(const ServiceResult& answer);
    void onBackPage();

    Ref<QuestListItem> questListItem;
    Ref<QuestObject> data;
    int deliveryNum = 0;
    int haveNormalNum = 0;
    int haveStarNum = 0;
    int deliverableNormalNum = 0;
    int deliverableStarNum = 0;

    Ref<QuestDetailItem> orderItem;
    Ref<QuestDetailDeliverableItem> deliverablesItem;
    Ref<QuestDetailHaveItem> haveItem;
    Ref<SimpleButton> reportBt;
    Ref<SimpleButton> backBt;

private:
    bool isStarQuest() const;
    int chosen() const { return deliverableNormalNum + deliverableStarNum; }
    /// Moves one piece of a grade, if the counts allow.
    void move(int& from, int& to, bool intoDelivery, bool star);
};

} // namespace game
