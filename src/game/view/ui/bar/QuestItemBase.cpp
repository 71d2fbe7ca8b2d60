/*
 * Draws one quest as a row of a list, and lends its text drawing to the delivery page's summary.
 * The constructor makes the texts and badges once; drawQuest then fills them for a quest, replaces
 * the icons and changes the frame when the row turns from an ordinary quest to an event quest or
 * back. A cleared quest is greyed and its frame button disabled. Some parts also depend on the
 * current tutorial step.
 */
#include "game/view/ui/bar/QuestItemBase.h"

#include "game/component/IconCharacterType.h"
#include "game/component/PartsManager.h"
#include "game/component/icon/IconItem.h"
#include "game/component/icon/IconRecipeStatus.h"
#include "game/component/mark/MarkStar.h"
#include "game/component/text/TextItemName.h"
#include "game/component/text/TextItemNum.h"
#include "game/component/text/TextLimit.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/QuestObject.h"
#include "game/model/datas/UserData.h"
#include "game/model/types/RewardType.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/base/Text.h"

namespace game {

namespace {

/// A reward name longer than this is cut to it.
constexpr int SHORT_NAME_UNITS = 4;

/// Places inside the frame.
constexpr double ICON_X = 14;
constexpr double ICON_Y = 14;
constexpr double TEXT_X = 134;
constexpr double NAME_Y = 20;
constexpr double COUNT_Y = 72;
constexpr double RIGHT_MARGIN = 16;
/// The badges sit on the frame's upper edge.
constexpr double BADGE_Y = -14;
constexpr double EVENT_X = 40;

int currentStep() {
    return GameConfig::tutorial->step;
}

} // namespace

QuestItemBase::QuestItemBase(double width, QuestStatus questMode)
    : ListItemBase(width, 128), mode(questMode), frameWidth(width) {
    const double x = FRAME_X;
    const double y = FRAME_Y;
    itemText = make<TextItemName>(textSp, x + TEXT_X, y + NAME_Y);
    numText = make<TextItemNum>(textSp, x + TEXT_X, y + COUNT_Y);
    feeText = make<TextItemNum>(textSp, 0, y + COUNT_Y, 40, false);
    feeItemText = make<TextItemName>(textSp, 0, y + COUNT_Y + 2, false);
    limitTimeText = make<TextLimit>(textSp, imageSp, x + width - RIGHT_MARGIN + 10, y + NAME_Y);

    // The event badge leaves the corner to the recipe badge.
    eventIcon_n = PartsManager::addImage(imageSp, x + EVENT_X, y + BADGE_Y, "BarTopLabelEvent_n", false);
    eventIcon_h = PartsManager::addImage(imageSp, x + EVENT_X, y + BADGE_Y, "BarTopLabelEvent_h", false);
    possibleIcon = PartsManager::addImage(imageSp, 0, y + BADGE_Y, "BarTopLabelPossible", false);
    completeIcon = PartsManager::addImage(imageSp, 0, y + BADGE_Y, "BarTopLabelComplete", false);
    // Both badges end at the right margin, and their x can be worked out only once the image has
    // given its width.
    for (Image* badge : {possibleIcon.get(), completeIcon.get()}) {
        badge->set_x(x + width - RIGHT_MARGIN - badge->get_width());
    }
}

// Counts what could go into the delivery: with 4 normal and 2 star pieces held, a star quest gives
// 2 and any other gives 6. An item without a record counts as 0.
int QuestItemBase::heldCount(const QuestObject& quest) {
    const Ref<BaseData> held = GameConfig::userData->itemMap.get(quest.item->id);
    if (!held) {
        return 0;
    }
    return quest.deliveryIsStar == 1 ? held->num[BaseData::STAR]
                                     : held->num[BaseData::NORMAL] + held->num[BaseData::STAR];
}

// A name of exactly SHORT_NAME_UNITS stays whole. The dots are added after the cut, so a shortened
// name is longer than the limit.
std::string QuestItemBase::shortName(std::string_view name) {
    return text::length(name) > SHORT_NAME_UNITS ? text::cut(name, SHORT_NAME_UNITS) + ".." : std::string(name);
}

void QuestItemBase::drawReward(const QuestObject& quest, TextItemNum& feeText, TextItemName& feeItemText, double right,
                               Color color, bool enable, bool cutName) {
    // Both texts are hidden first because they are reused: a row that showed coins and now shows
    // an item must not keep the old amount. A reward type not handled below leaves both hidden.
    feeText.set_visible(false);
    feeItemText.set_visible(false);
    switch (quest.rewardType) {
    case RewardType::COINS:
    case RewardType::GEMS:
        feeText.setNum(quest.rewardNum, quest.rewardType == RewardType::COINS ? IconType::COIN : IconType::SPICA, color,
                       enable);
        feeText.set_visible(true);
        // Aligned to the right edge, so the number has to be set before the width is read.
        feeText.set_x(right - feeText.get_width());
        break;
    case RewardType::ITEM:
    case RewardType::TOOL:
    case RewardType::CARD:
    case RewardType::RECIPE:
        // A reward that the master data lacks cannot be named, and is not shown.
        if (quest.rewardItem) {
            feeItemText.setData(cutName ? shortName(quest.rewardItem->name) : quest.rewardItem->name, std::nullopt,
                                color, enable);
            feeItemText.setNum(quest.rewardNum);
            feeItemText.set_visible(true);
            feeItemText.set_x(right - feeItemText.get_width());
        }
        break;
    default:
        break;
    }
}

// Until the tutorial reaches MAKE_SYMBOL_COMPLETE the quest is shown as having no limit, and its
// endTime is not read.
void QuestItemBase::drawLimit(const QuestObject& quest, TextLimit& limit, Color color) {
    if (currentStep() < TutorialStep::MAKE_SYMBOL_COMPLETE) {
        limit.setInfinity(color);
    } else {
        limit.setTime(quest.endTime, color);
    }
}

void QuestItemBase::drawItemName(const QuestObject& quest, TextItemName& text, Color color, bool enable) {
    const ItemCategory category = quest.item->category;
    text.setData(quest.item->name, category == ItemCategory::None ? std::nullopt : std::optional(category), color,
                 enable);
    // This is the number asked for; the number held is drawn separately by drawQuest.
    text.setNum(quest.deliveryNum);
}

void QuestItemBase::drawQuest(const Ref<QuestObject>& quest, bool greyLimit) {
    data = quest;
    // The icons depend on the item and are made anew, so those of the quest shown before are
    // removed. They are null on the first draw.
    for (const Ref<Sprite>& old : {Ref<Sprite>(icon), Ref<Sprite>(status), Ref<Sprite>(star)}) {
        if (old) {
            old->dispose();
        }
    }

    const bool enable = !quest->alreadyClear;
    const Color color = enable ? GameConfig::COLOR_DEFAULT : GameConfig::COLOR_HIDDEN;
    completeIcon->set_visible(!enable);
    possibleIcon->set_visible(false);

    // An event quest looks like an ordinary one until the step is past SECOND_TUTORIAL_COMPLETE.
    // After that one of the two event badges shows, depending on whether the quest is cleared.
    const bool isEvent = quest->eventQuestId > 0 && currentStep() > TutorialStep::SECOND_TUTORIAL_COMPLETE;
    eventIcon_n->set_visible(isEvent && enable);
    eventIcon_h->set_visible(isEvent && !enable);
    // The frame is rebuilt only when the kind changes, so redrawing the same kind keeps the
    // existing button.
    if (isEvent != eventMode) {
        setFrame(isEvent);
    }
    // Has to follow setFrame, which may have replaced frameBt and does not carry the enabled state
    // over.
    frameBt->set_isEnabled(enable);

    const ItemData& item = *quest->item;
    const double x = FRAME_X;
    const double y = FRAME_Y;
    icon = make<IconItem>(iconSp, x + ICON_X, y + ICON_Y, item.rare, item.id, enable);
    status = make<IconRecipeStatus>(iconSp, x + 4, y + 6, item.recipe, enable);
    star = make<MarkStar>(iconSp, x + ICON_X + 70, y + ICON_Y + 66, quest->deliveryIsStar, enable);

    drawItemName(*quest, *itemText, color, enable);
    numText->setNum(heldCount(*quest), quest->deliveryIsStar == 1 ? IconType::STAR : IconType::ITEM, color, enable);
    // With greyLimit false the limit keeps the default colour even on a cleared quest.
    drawLimit(*quest, *limitTimeText, greyLimit ? color : GameConfig::COLOR_DEFAULT);
    drawReward(*quest, *feeText, *feeItemText, x + frameWidth - RIGHT_MARGIN, color, enable, true);
}

// Replaces the frame button and the mask together so that both use the same frame. An ordinary
// quest takes the default FrameObject.
void QuestItemBase::setFrame(bool event) {
    FrameObject frame;
    if (event) {
        frame.frameName = "CommonFrameEvent";
    }
    frameBt->dispose();
    frameBt = make<ListToggleButton>(buttonSp, frameWidth, 128, frame, bind(this, &QuestItemBase::onSelect));
    // The new button knows nothing of the old one's state, so touchability and selection are set
    // again from the row's own fields.
    frameBt->set_touchable(frameTouchable);
    frameBt->set_isSelected(isSelected);
    setMaskFrame(frameWidth, 128, frame);
    // Remembered for the comparison in drawQuest, which would otherwise rebuild the frame on later
    // draws.
    eventMode = event;
}

} // namespace game
