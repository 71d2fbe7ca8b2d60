/*
 * Shows one mail with its rewards and, if it is unread, has the server mark it as read and takes
 * over the new balances. setData fills the page from a list row and sends the read request; its
 * answer marks the mail as open, redraws the row and, if getItemFlag was set while the rewards
 * were drawn, reloads the item box and then the player's status. onBackPage moves the tutorial on
 * where a step waits for it and hands control back to the list.
 */
#include "game/view/ui/mail/MailDetail.h"

#include "game/component/CommonPage.h"
#include "game/component/text/TextItemName.h"
#include "game/component/text/TextItemNum.h"
#include "game/core/GameLogic.h"
#include "game/core/Utility.h"
#include "game/model/datas/MailData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/model/types/RewardType.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/mail/MailList.h"
#include "game/view/ui/mail/MailListItem.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/TextField.h"

namespace game {

namespace {

constexpr double TOP = CommonPage::FRAME_Y;
constexpr double RIGHT = CommonPage::LEFT + CommonPage::WIDTH;
/// The reward area, and its left edge and right limit counted from the frame's left.
constexpr double REWARD_Y = 860;
constexpr double REWARD_LEFT = 75;
constexpr double REWARD_LIMIT = 615;
// Serves both as the height of a reward line and as the gap between the coins and the gems.
constexpr double REWARD_LINE = 40;
constexpr double REWARD_GAP = 30;

} // namespace

// Runs once, from the first setData. The date and the rewards get provisional positions here,
// because their places depend on the width of their content.
void MailDetail::init() {
    PageSubBase::init();
    CommonPage::addFrame(this);
    titleText = PartsManager::addTextBox(this, 60, TOP + 30, 600, 42, 42);
    dateText = PartsManager::addTextBox(this, 0, TOP + 90, 300, 34, 34);
    CommonPage::addLine(this, TOP + 140);
    textArea = PartsManager::addScrollPanel(this, 90, TOP + 165, 540, 360);
    bodyText = PartsManager::addTextField(textArea->get_content(), 0, 0, 520, 360, 38);
    bodyText->set_width(520);
    CommonPage::addLine(this, TOP + 550);

    // The layer sits at the frame's left edge, so the reward positions inside it count from there.
    rewardLayer = PartsManager::addSprite(this, CommonPage::LEFT, REWARD_Y);
    moneyText = make<TextItemNum>(rewardLayer, REWARD_LEFT, 0, 38);
    spicaText = make<TextItemNum>(rewardLayer, REWARD_LEFT, 0, 38);
    for (auto& slot : nameSlots) {
        slot = make<TextItemName>(rewardLayer, REWARD_LEFT, 0);
    }
    okBt = make<SimpleButton>(this, CommonPage::MIDDLE_BUTTON_X, CommonPage::BUTTON_Y, "CommonBtOk",
                              "CommonBtGreen150x72", bind(this, &MailDetail::onBackPage));
}

std::string MailDetail::rewardName(int type, int contentId) {
    // Without a master record the name becomes question marks followed by the id, so that the
    // reward still shows and can be told apart.
    const Ref<BaseData> record = GameConfig::master->getReward(type, contentId);
    if (!record) {
        return "？？？？？？" + std::to_string(contentId);
    }
    switch (type) {
    case RewardType::CARD:
        return record->name + "のカード";
    case RewardType::RECIPE:
        return record->name + "のレシピ";
    default:
        return record->name;
    }
}

// The row is kept along with its data, because the answer to the read request has to redraw it
// later.
void MailDetail::setData(const Ref<MailListItem>& row) {
    if (!initFlag) {
        init();
    }
    GameConfig::tutorial->arrow->off();
    // Cleared before drawRewards, which only ever sets it; a value left from the previous mail
    // would reload the item box for nothing.
    getItemFlag = false;
    item = row;
    data = row->data;

    titleText->set_text(data->title);
    bodyText->set_text(data->text);
    // The container is brought up to date with the new text before it is scrolled to the top,
    // since the previous mail may have been left scrolled down.
    textArea->validate();
    textArea->set_verticalScrollPosition(0);
    dateText->set_text(Utility::setDateFormat(data->reserveTime * 1000));
    // The width is read after the text is set, which puts the date's right end 30 units inside the
    // frame.
    dateText->set_x(RIGHT - 30 - dateText->get_width());

    drawRewards();
    // Only an unread mail is sent, so looking at an opened one again costs no request. The rewards
    // are drawn before this, while isOpen is still false, and so appear in the normal colour.
    if (!data->isOpen) {
        GameConfig::transmission->homeServiceReadMessage(data->messageId,
                                                         bind(this, &MailDetail::homeServiceReadMessageResult));
    }
}

// Everything is hidden first, because the same texts serve each mail in turn. A mail whose
// rewardId has no entry stops there and shows no rewards.
void MailDetail::drawRewards() {
    moneyText->set_visible(false);
    spicaText->set_visible(false);
    for (const auto& slot : nameSlots) {
        slot->set_visible(false);
    }
    const bool enable = !data->isOpen;
    const Color color = enable ? GameConfig::COLOR_DEFAULT : GameConfig::COLOR_HIDDEN;
    const auto rewards = GameConfig::master->mailMaster.map.get(data->rewardId);
    if (!rewards) {
        return;
    }
    for (int position = 0; position < std::ssize(rewards->items); ++position) {
        drawReward(position, rewards->items[position], color, enable);
    }
    placeRewards();
}

// `position` counts the whole list, coins and gems included. With coins, an item and a card the
// names take slots 1 and 2, and slot 0 stays hidden; placeRewards skips it, so no gap shows.
void MailDetail::drawReward(int position, const RewardData& reward, Color color, bool enable) {
    switch (reward.type) {
    case RewardType::COINS:
        moneyText->setNum(reward.num, IconType::COIN, color, enable);
        moneyText->set_visible(true);
        break;
    case RewardType::GEMS:
        spicaText->setNum(reward.num, IconType::SPICA, color, enable);
        spicaText->set_visible(true);
        break;
    case RewardType::ITEM:
    case RewardType::TOOL:
    case RewardType::CARD:
    case RewardType::RECIPE:
        // A reward beyond the last slot has no room, yet it still goes into the item box.
        getItemFlag = true;
        if (position < NAME_SLOTS) {
            const auto& slot = nameSlots[position];
            slot->setData(rewardName(reward.type, reward.contentId), std::nullopt, color, enable);
            slot->setNum(reward.num);
            slot->set_visible(true);
        }
        break;
    default:
        break;
    }
}

// Works from the visibility and widths that drawReward left behind, so it has to run after all
// rewards are drawn.
void MailDetail::placeRewards() {
    // The coins and gems share the top line; the names follow, wrapping at the right.
    double y = 0;
    moneyText->set_x(REWARD_LEFT);
    spicaText->set_x(moneyText->get_visible() ? REWARD_LEFT + moneyText->get_width() + REWARD_LINE : REWARD_LEFT);
    if (moneyText->get_visible() || spicaText->get_visible()) {
        y += REWARD_LINE;
    }
    double x = REWARD_LEFT;
    for (const auto& slot : nameSlots) {
        if (!slot->get_visible()) {
            continue;
        }
        // The first test keeps a name wider than the whole line from wrapping away from an empty
        // line. With widths 300, 200 and 100 the second starts at 75 + 300 + 30 = 405 and ends at
        // 605, within 615; the third would start at 635, so it drops to the next line at 75.
        if (x > REWARD_LEFT && x + slot->get_width() > REWARD_LIMIT) {
            x = REWARD_LEFT;
            y += REWARD_LINE;
        }
        slot->moveTo(x, y);
        x += slot->get_width() + REWARD_GAP;
    }
}

bool MailDetail::homeServiceReadMessageResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    PageManager::waitWindow->wait(false);
    PlayerStatus& status = *GameConfig::userData->status;
    // Both balances are the totals from the answer, not the old values plus the reward, so they
    // cannot drift from the server's.
    status.spica = answer["kakinStone"].toInt();
    status.money = answer["money"].toInt();
    PageManager::basic->setSpica(status.spica);
    PageManager::basic->setMoney(status.money);
    // Set only after success, so a failed request leaves the mail unread and opening it again
    // retries. The rewards on this page are not redrawn and keep their colour until the mail is
    // next opened.
    data->isOpen = true;
    item->reDraw(data);
    if (getItemFlag) {
        GameConfig::transmission->homeServiceGetPlayerItemBox(
            bind(this, &MailDetail::onHomeServiceGetPlayerItemBoxResult));
    }
    return true;
}

bool MailDetail::onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    // The items are stored before the status is requested, so the two reloads run one after the
    // other.
    GameConfig::userData->setItemDatas(answer);
    GameConfig::transmission->homeServiceGetPlayerStatus(bind(this, &MailDetail::onHomeServiceGetPlayerStatusResult));
    return true;
}

bool MailDetail::onHomeServiceGetPlayerStatusResult(const ServiceResult& answer) {
    return GameConfig::gameLogic->takeReloadedStatus(answer);
}

// `tutorial` is this page's own step, `guide.step` the overall progress, and at most one branch
// runs. Whichever it is, the list's selection is cleared and the page closes.
void MailDetail::onBackPage() {
    Tutorial& guide = *GameConfig::tutorial;
    if (tutorial == 3) {
        // Locks the mail that has just been read, so that the guided step cannot open it a second
        // time.
        item->set_isTutorial(true);
        set_tutorial(4);
        guide.step04();
    } else if (guide.step == TutorialStep::FIRST_TUTORIAL_COMPLETE) {
        // The answer arrives in progressResult after this page has already been told to close.
        GameConfig::transmission->tutorialServiceNowTutorialProgress(bind(this, &MailDetail::progressResult));
    } else if (guide.step == TutorialStep::SECOND_TUTORIAL_NEXT) {
        guide.secondTutorialStart();
        changeSubPage(PageManager::subBlank);
    } else if (guide.step == TutorialStep::TUTORIAL_COMPLETE) {
        PageManager::mailList->backBt->set_isTutorial(false);
        guide.tutorialCompleteNext();
    }
    PageManager::mailList->selectClear();
    closeSubPage();
}

// The server's progress is first turned into a tutorial step; only the two steps listed start the
// second tutorial, any other leaves things as they are.
bool MailDetail::progressResult(const ServiceResult& answer) {
    PageManager::waitWindow->wait(false);
    const int step = Tutorial::checkProgress(answer["progress"].toInt());
    if (step == TutorialStep::SECOND_TUTORIAL_READY || step == TutorialStep::SECOND_TUTORIAL_NEXT) {
        GameConfig::tutorial->secondTutorialStart();
        changeSubPage(PageManager::subBlank);
    }
    return true;
}

} // namespace game
