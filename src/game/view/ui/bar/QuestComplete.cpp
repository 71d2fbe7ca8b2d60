/*
 * Shows the outcome of a quest delivery in a box: the reward, a possible coin bonus and an
 * animated stamp. setData is the way in: it resets the last showing, chooses between showReward
 * and showFailure, and lets layOut arrange what is visible. A reward also updates the player's
 * totals, starts the stamp and asks for the item box, whose answer redraws the quest list. OK
 * reloads the bar behind the box and switches to the blank sub page. Both phases of the animation
 * share the field tween, so resetStamp can stop whichever is running.
 */
#include "game/view/ui/bar/QuestComplete.h"

#include "game/component/CommonPage.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/text/TextItemName.h"
#include "game/component/text/TextItemNum.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/model/types/RewardType.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/bar/BarTop.h"
#include "game/view/ui/bar/QuestList.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/base/Text.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr double PAGE_X = 117;
constexpr double PAGE_Y = 351;
constexpr double BOX_WIDTH = 486;
constexpr double BOX_HEIGHT = 628;
constexpr double STAMP_CENTER_Y = 140;
constexpr double REWARD_Y = 290;
constexpr double BONUS_Y = 380;
constexpr double GAP = 10;

// The stamp has this scale only while its alpha is 0. When it is shown it starts from
// STAMP_DROP_SCALE and shrinks to 1.
constexpr double STAMP_REST_SCALE = 1.5;
constexpr double STAMP_DROP_SCALE = 2;
constexpr double STAMP_SECONDS = 1;
constexpr double BOUNCE_SECONDS = 0.5;
constexpr double BOUNCE_SCALE = 0.9;

constexpr std::string_view GET = "ゲット！";
constexpr std::string_view FAILED = "納品に失敗しました・・・";

} // namespace

void QuestComplete::init() {
    PageSubBase::init();
    moveTo(PAGE_X, PAGE_Y);
    // Scaled about the box's centre, so its content lies half a box up and to the left.
    container = PartsManager::addSprite(this, BOX_WIDTH / 2, BOX_HEIGHT / 2, true, true);
    const auto content = PartsManager::addSprite(container, -BOX_WIDTH / 2, -BOX_HEIGHT / 2, true, true);
    PartsManager::add9ScaleFrame(content, 0, 0, BOX_WIDTH, BOX_HEIGHT, "CommonFrameBlue");

    stampSp = PartsManager::addSprite(content, BOX_WIDTH / 2, STAMP_CENTER_Y);
    const auto stamp = PartsManager::addImage(stampSp, 0, 0, "BarReportLabelComplete01");
    // Puts the picture's middle on the sprite's origin, so the stamp shrinks about its own centre.
    stamp->moveTo(-stamp->get_width() / 2, -stamp->get_height() / 2);

    feeSp = PartsManager::addSprite(content, 0, REWARD_Y);
    rewardLine = PartsManager::addSprite(feeSp, 0, 0);
    feeText = make<TextItemNum>(rewardLine, 0, 0, 40);
    itemText = make<TextItemName>(rewardLine, 0, 2);
    getText = PartsManager::addTextBox(rewardLine, 0, 2, 100, 38, 38, GameConfig::COLOR_DEFAULT, GET);
    getText->set_visible(false);
    // Positions in feeSp count from its own y of 290, so the bonus title meant for 380 is placed
    // at 90 and the line below it at 146.
    bonusText =
        PartsManager::addTextBox(feeSp, 0, BONUS_Y - REWARD_Y, 100, 38, 38, GameConfig::COLOR_DEFAULT, "ボーナス");
    bonusLine = PartsManager::addSprite(feeSp, 0, BONUS_Y - REWARD_Y + 56);
    bonusNumText = make<TextItemNum>(bonusLine, 0, 0, 40);
    bonusGetText = PartsManager::addTextBox(bonusLine, 0, 2, 100, 38, 38, GameConfig::COLOR_DEFAULT, GET);
    bonusGetText->set_visible(false);

    // The button is 150 wide, so (486 - 150) / 2 = 168 centres it in the box; its top lies at 628
    // - 100 = 528.
    okBt = make<SimpleButton>(content, (BOX_WIDTH - 150) / 2, BOX_HEIGHT - 100, "CommonBtOk", "CommonBtGreen150x72",
                              bind(this, &QuestComplete::onBackPage));
    resetStamp();
}

// The box is reset along with the stamp, because a bounce stopped halfway would leave it at a
// scale other than 1.
void QuestComplete::resetStamp() {
    Tween::stop(tween);
    stampSp->set_alpha(0);
    stampSp->set_scale(STAMP_REST_SCALE);
    container->set_scale(1);
}

// Builds the widgets on first use, so the data may be given before the page has been loaded. The
// layout comes last because it depends on which texts are visible and how wide they are.
void QuestComplete::setData(const ServiceResult& answer) {
    if (!initFlag) {
        init();
    }
    resetStamp();
    // Only the item and failure paths show this text again; for coins and gems it has to stay
    // hidden, or a name from the last showing would remain.
    itemText->set_visible(false);
    okBt->set_isEnabled(true);
    // Only a real boolean true counts as a success. A value of another type, such as the number 1,
    // leads to the failure text.
    if (answer["result"].isBool() && answer["result"].toBool()) {
        showReward(answer);
    } else {
        showFailure();
    }
    layOut();
}

void QuestComplete::showFailure() {
    feeText->set_visible(false);
    getText->set_visible(false);
    showBonus(0);
    itemText->setData(FAILED);
    // An earlier item reward may have left the count visible, and it would then stand beside the
    // failure text. The fields are touched only if they exist.
    if (itemText->numField) {
        itemText->itemXText->set_visible(false);
        itemText->numField->set_visible(false);
    }
    itemText->set_visible(true);
}

void QuestComplete::showReward(const ServiceResult& answer) {
    feeText->set_visible(true);
    getText->set_visible(true);
    const int rewardType = answer["rewardType"].toLeadingInt();
    const int rewardNum = answer["rewardNum"].toLeadingInt();
    PlayerStatus& status = *GameConfig::userData->status;
    switch (rewardType) {
    case RewardType::COINS:
        feeText->setNum(rewardNum, IconType::COIN);
        // The new total is taken from the answer and not reached by adding rewardNum, so the game
        // keeps the server's figure. The gems below are treated the same way.
        status.money = answer["money"].toLeadingInt();
        PageManager::basic->setMoney(status.money);
        break;
    case RewardType::GEMS:
        feeText->setNum(rewardNum, IconType::SPICA);
        status.spica = answer["kakin_stone"].toLeadingInt();
        PageManager::basic->setSpica(status.spica);
        break;
    case RewardType::ITEM:
    case RewardType::TOOL:
    case RewardType::CARD:
    case RewardType::RECIPE:
        showItemReward(rewardType, rewardNum, answer["rewardItemId"]);
        break;
    default:
        // Nothing can be said of a kind of reward that the game does not know.
        feeText->set_visible(false);
        getText->set_visible(false);
        break;
    }
    showBonus(answer["bonusMoney"].toLeadingInt());

    stampComplete();
    GameConfig::transmission->homeServiceGetPlayerItemBox(
        bind(this, &QuestComplete::onHomeServiceGetPlayerItemBoxResult));
    // At this step the tutorial moves on only with the item box's answer, which OK must not overtake.
    if (GameConfig::tutorial->step == TutorialStep::QUEST_DELIVERED_ITEM_WAIT) {
        okBt->set_isEnabled(false);
    }
}

void QuestComplete::showItemReward(int rewardType, int rewardNum, const Value& rewardItemId) {
    feeText->set_visible(false);
    getText->set_visible(false);
    itemText->set_visible(true);
    // Identifiers have five digits; the server may append a sixth.
    const std::string id = rewardItemId.toText();
    // A six-character identifier loses its last digit: 100234 becomes 10023, while 10023 is used
    // as it is.
    const int contentId = text::leadingInt(text::length(id) == 6 ? text::cut(id, 5) : id);
    const Ref<BaseData> reward = GameConfig::master->getReward(rewardType, contentId);
    if (!reward) {
        showFailure();
        return;
    }
    itemText->setData(reward->name);
    itemText->setNum(rewardNum);
    itemText->itemXText->set_visible(true);
    itemText->numField->set_visible(true);
    getText->set_visible(true);
}

// Zero and negative amounts hide the whole bonus, which is how showFailure clears it.
void QuestComplete::showBonus(int bonusMoney) {
    const bool shown = bonusMoney > 0;
    bonusText->set_visible(shown);
    bonusNumText->set_visible(shown);
    bonusGetText->set_visible(shown);
    if (shown) {
        bonusNumText->setNum(bonusMoney, IconType::COIN);
    }
}

// getText follows whichever of the fee and the item name is shown. For an unknown kind of reward
// neither is, and it goes to x 0. Parts are placed side by side before the lines are centred,
// since a line's width depends on where its parts stand.
void QuestComplete::layOut() {
    const DisplayObject* lead = feeText->get_visible() ? static_cast<DisplayObject*>(feeText.get()) : itemText.get();
    if (lead->get_visible()) {
        PartsManager::placeAfter(getText, lead, GAP);
    } else {
        getText->set_x(0);
    }
    PartsManager::placeAfter(bonusGetText, bonusNumText, GAP);
    CommonPage::center(rewardLine, BOX_WIDTH);
    CommonPage::center(bonusText, BOX_WIDTH);
    CommonPage::center(bonusLine, BOX_WIDTH);
}

// The stamp fades in while shrinking from 2 to 1 within a second. The easing starts slowly and
// ends fast, so it seems to hit the box.
void QuestComplete::stampComplete() {
    stampSp->set_alpha(0);
    stampSp->set_scale(STAMP_DROP_SCALE);
    tween = Tween::to(stampSp, {{Property::ALPHA, 1}, {Property::SCALE, 1}}, STAMP_SECONDS, Ease::CIRC_IN)
                ->onComplete(bind(this, &QuestComplete::onStampComplete))
                ->play();
}

// Runs as the stamp lands: the box jumps to 0.9 and bounces back to 1 in half a second. The first
// tween has ended by now, so its field can take the second.
void QuestComplete::onStampComplete() {
    GameConfig::soundManager->seRequest(SeKind::Stamp);
    container->set_scale(BOUNCE_SCALE);
    tween = Tween::to(container, {{Property::SCALE, 1}}, BOUNCE_SECONDS, Ease::BOUNCE_OUT)
                ->onComplete(bind(this, &QuestComplete::onComplete))
                ->play();
}

void QuestComplete::onComplete() {
    GameConfig::soundManager->seRequest(SeKind::Done);
}

bool QuestComplete::onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    GameConfig::userData->setItemDatas(answer);
    // The tutorial moves on before OK is released below, so that onBackPage finds the new step
    // when the player presses it.
    if (GameConfig::tutorial->step == TutorialStep::QUEST_DELIVERED_ITEM_WAIT) {
        GameConfig::tutorial->questDeliveredItem();
    }
    okBt->set_isEnabled(true);
    // The player's items have just been replaced, so the list is drawn again from the new ones.
    PageManager::questList->reDraw();
    PageManager::waitWindow->wait(false);
    return true;
}

// The bar is loaded with relord set, so its list stays open and takes the new rows without a
// transition. The tutorial goes on from here only at the step that waits for this press.
void QuestComplete::onBackPage() {
    PageManager::bar->loadPage(true);
    PageManager::questList->clearSelectList();
    changeSubPage(PageManager::subBlank);
    if (GameConfig::tutorial->step == TutorialStep::QUEST_DELIVERED_ITEM) {
        GameConfig::tutorial->questPushNext();
    }
}

// Stops an animation still under way, so that it does not play on after the page has ended.
void QuestComplete::pageEnd() {
    resetStamp();
}

} // namespace game
