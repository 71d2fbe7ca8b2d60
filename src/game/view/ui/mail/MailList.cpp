/*
 * Lists the player's mails, opens one in the detail page laid over the list, and can receive all
 * of them at once. loadPage empties the list and requests the mailbox, and the answer fills the
 * rows and decides whether the button for receiving all is shown. Receiving all builds a summary
 * window from the answer's counts, and its OK reloads the item box and then the status. Tutorial
 * steps lock rows and buttons along the way, and the field stays paused from loadPage until
 * pageEnd.
 */
#include "game/view/ui/mail/MailList.h"

#include "game/component/CommonPage.h"
#include "game/component/text/ChangeNumberTextBox.h"
#include "game/core/GameLogic.h"
#include "game/core/Utility.h"
#include "game/model/datas/MailData.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/mail/MailDetail.h"
#include "game/view/ui/mail/MailListItem.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/display/Quad.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr double FRAME_Y = 275;
constexpr double FRAME_HEIGHT = 730;
constexpr double PANEL_Y = 285;
constexpr int ROW_PITCH = 120;

/// The summary window: its lines, and the room they take.
constexpr double SUMMARY_WIDTH = 670;
constexpr double FIGURES_GAP = 40;
constexpr double FIGURES_ARROW_X = 346;
constexpr double MONEY_LINE_HEIGHT = 100;
constexpr double LINE_HEIGHT = 60;
// Short summaries get this much room all the same, so the frame is never lower than 300 + 200 =
// 500.
constexpr double MIN_CONTENT_HEIGHT = 300;
constexpr double FRAME_EXTRA = 200;
constexpr double OK_GAP = 80;

} // namespace

void MailList::init() {
    PageSubBase::init();
    CommonPage::addTitle(this, "MailTopLabelTitle");
    CommonPage::addFrame(this, FRAME_Y, FRAME_HEIGHT);
    scrollPanel = make<ListScrollPanel>(this, 20, PANEL_Y, 680, 700);
    scrollPanel->itemHeightPitch = ROW_PITCH;
    backBt = CommonPage::addBackButton(this, bind(this, &MailList::onClosePage));
    allBt = CommonPage::addActionButton(this, "HomeMailBtReceiveAll", bind(this, &MailList::onReadAll));
    // Stays hidden until the mailbox answer shows that something is unread.
    allBt->set_visible(false);

    // Added last, so the dimming board covers the list and its buttons. The window is a sprite of
    // its own, which lets buildSummary empty it without losing the board.
    infoSp = PartsManager::addSprite(this, 0, 0, false, true);
    const auto board = make<Quad>(GameConfig::stageWidth, GameConfig::stageHeight, 0x0A232D);
    board->set_alpha(0.8);
    infoSp->addChild(board);
    infoWindow = PartsManager::addSprite(infoSp, 0, 0, true, true);
}

// Tests the page's own step, not the overall progress in GameConfig::tutorial. loadPage locks both
// buttons at these steps, and the arrow starts once the rows are there.
bool MailList::isGuidedStep() const {
    return tutorial == 2 || tutorial == TutorialStep::SECOND_TUTORIAL_NEXT ||
           tutorial == TutorialStep::TUTORIAL_COMPLETE;
}

void MailList::loadPage(bool relord) {
    PageSubBase::loadPage(relord);
    // Paired with pageEnd, which lets the field run again.
    GameConfig::gameLogic->pauseField(true);
    // The panel and the buttons used below exist only after init, so it has to come first.
    if (!initFlag) {
        init();
    }
    const bool locked = isGuidedStep();
    allBt->set_isTutorial(locked);
    backBt->set_isTutorial(locked);
    scrollPanel->init();
    scrollPanel->deleteItem();
    GameConfig::transmission->homeServiceOpenMessageBox(bind(this, &MailList::onHomeServiceOpenMessageBoxResult));
}

bool MailList::onHomeServiceOpenMessageBoxResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    PageManager::waitWindow->wait(false);
    const auto& mails = answer["mailList"].items();
    scrollPanel->fill(mails.size(), [&](int index) {
        // A row already at this index is used again, and a new one is made only where there is
        // none. A used row may still be locked or selected, which is why both flags are cleared
        // before the new data goes in.
        Ref<MailListItem> row = scrollPanel->plateAt<MailListItem>(index);
        if (!row) {
            row = make<MailListItem>();
        }
        row->list = this;
        row->set_isTutorial(false);
        row->set_isSelected(false);
        row->setData(make<MailData>(mails[index]));
        return row;
    });
    scrollPanel->fastOpen();
    allBt->set_visible(hasUnopened());

    // Runs after the rows are filled, because the loop above has just unlocked them all. It also
    // overrides the visibility set for the button, whatever is unread.
    if (GameConfig::tutorial->step <= TutorialStep::TUTORIAL_COMPLETE) {
        // While the tutorial runs only its own mail, at the top, can be opened.
        for (int index = 1; index < std::ssize(scrollPanel->plates); ++index) {
            scrollPanel->plates[index]->set_isTutorial(true);
        }
        if (isGuidedStep()) {
            GameConfig::tutorial->arrow->start();
        }
        allBt->set_visible(false);
    }
    return true;
}

// Expects each plate to be a mail row that already has its data, as the fill step leaves them. An
// empty list counts as having nothing unread.
bool MailList::hasUnopened() const {
    for (const auto& plate : scrollPanel->plates) {
        if (!plate.as<MailListItem>()->data->isOpen) {
            return true;
        }
    }
    return false;
}

void MailList::onSelect(MailListItem* row) {
    // Holds a reference to the row for the rest of the method, while the panel and the detail page
    // work with it.
    const Ref<MailListItem> chosen = row;
    scrollPanel->onSelect(row);
    overlaySubPage(PageManager::mailDetail);
    PageManager::mailDetail->setData(chosen);
    // The detail page gets the step as well, since its onBackPage tests its own `tutorial` for 3.
    // The back button, locked by loadPage at step 2, is released here.
    if (tutorial == 2) {
        set_tutorial(3);
        PageManager::mailDetail->set_tutorial(3);
        GameConfig::tutorial->step03();
        allBt->set_visible(false);
        backBt->set_isTutorial(false);
    }
}

// Called when the detail page closes. The mail just read may have been the last unread one, so the
// button is checked again.
void MailList::selectClear() {
    if (scrollPanel) {
        scrollPanel->clearSelectList();
    }
    allOpenCheck();
}

// The button needs both: progress past the second tutorial and at least one unread mail. Before
// init there is no button, and nothing happens.
void MailList::allOpenCheck() {
    if (!allBt) {
        return;
    }
    allBt->set_visible(GameConfig::tutorial->step > TutorialStep::SECOND_TUTORIAL_COMPLETE && hasUnopened());
}

void MailList::onReadAll() {
    GameConfig::transmission->homeServiceReadAllMessage(bind(this, &MailList::onHomeServiceReadAllMessageResult));
}

bool MailList::onHomeServiceReadAllMessageResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    PageManager::waitWindow->wait(false);
    // The window is built while still hidden and shown when complete.
    buildSummary(answer);
    infoSp->set_visible(true);
    // The rows are marked as read here, without asking for the mailbox again; with none left
    // unread the button goes too.
    for (const auto& plate : scrollPanel->plates) {
        const auto row = plate.as<MailListItem>();
        row->data->isOpen = true;
        row->reDraw(row->data);
    }
    allBt->set_visible(false);
    return true;
}

void MailList::buildSummary(const ServiceResult& answer) {
    // Drops the lines, frame and button of an earlier summary, which would otherwise pile up.
    infoWindow->removeChildren();
    const auto lines = PartsManager::addSprite(infoWindow, 0, 0);
    double height = writeReceived(lines, answer);
    // Each line written adds to the height, so exactly 0 means that nothing was received.
    if (height == 0) {
        height = writeNothingReceived(lines);
    }
    frameSummary(lines, height);
}

// Returns the height used, which grows by 60 for a plain line and 100 for a line with figures:
// coins, items and cards come to 100 + 60 + 60 = 220.
double MailList::writeReceived(const Ref<Sprite>& lines, const ServiceResult& answer) {
    PlayerStatus& status = *GameConfig::userData->status;
    double y = 0;
    const auto addLine = [&](const std::string& text) {
        const auto line = PartsManager::addTextBox(lines, 0, y, 600, 38, 38, GameConfig::COLOR_DEFAULT, text);
        CommonPage::center(line);
        y += LINE_HEIGHT;
    };
    const auto addFigures = [&](IconType type, int before, int after) {
        const Color afterColor = type == IconType::COIN ? GameConfig::COLOR_GREEN : GameConfig::COLOR_DEFAULT;
        // addLine has already moved y on, so LINE_HEIGHT is taken off again; the figures then
        // start 40 below the top of their own text.
        const auto figures = make<ChangeNumberTextBox>(lines, lines, 0, y - LINE_HEIGHT + FIGURES_GAP, 38,
                                                       GameConfig::COLOR_DEFAULT, afterColor, type);
        figures->setData(before, after);
        figures->centeringArrow(FIGURES_ARROW_X);
        y += MONEY_LINE_HEIGHT - LINE_HEIGHT;
    };

    if (const int coins = answer["moneyCount"].toInt(); coins > 0) {
        addLine("マメー " + Utility::setNumber3Comma(coins) + " 受け取りました。");
        // The figures are made before the status is overwritten, as they need the old balance: 500
        // with 200 received shows 500 to 700. The stored balance then comes from the answer's
        // total, not from this sum.
        addFigures(IconType::COIN, status.money, status.money + coins);
        status.money = answer["money"].toInt();
        PageManager::basic->setMoney(status.money);
    }
    if (const int gems = answer["stoneCount"].toInt(); gems > 0) {
        addLine("スピカ" + std::to_string(gems) + " 受け取りました。");
        addFigures(IconType::SPICA, status.spica, status.spica + gems);
        status.spica = answer["kakinStone"].toInt();
        PageManager::basic->setSpica(status.spica);
    }
    // The answer's key, the label and the counting word for each kind. Kinds with a count of 0 get
    // no line.
    constexpr std::array<std::array<const char*, 3>, 4> COUNTS{{{"itemCount", "アイテム", "個"},
                                                                {"cardCount", "カード", "枚"},
                                                                {"toolCount", "ツール", "個"},
                                                                {"recipeCount", "レシピ", "種"}}};
    for (const auto& [key, label, unit] : COUNTS) {
        if (const int count = answer[key].toInt(); count > 0) {
            addLine(std::string(label) + std::to_string(count) + unit + " 受け取りました。");
        }
    }
    return y;
}

// Its height comes from the text box itself, as this notice is not built up from lines of fixed
// height.
double MailList::writeNothingReceived(const Ref<Sprite>& lines) {
    const auto notice = PartsManager::addTextBox(lines, 0, 0, 600, 80, 38, GameConfig::COLOR_DEFAULT,
                                                 "全てメールを開きましたが、受け取れる\nアイテムはありませんでした。");
    notice->set_align(TextAlign::CENTER);
    notice->set_text(notice->get_text());
    CommonPage::center(notice);
    return notice->get_height();
}

// With a height of 220 the content takes the minimum of 300 and the frame 500. contentTop is then
// top + (200 - 80 - 72) / 2 = top + 24, and the button stands 300 + 80 - 40 = 340 below that.
void MailList::frameSummary(const Ref<Sprite>& lines, double height) {
    const double content = std::max(MIN_CONTENT_HEIGHT, height);
    const double frameHeight = content + FRAME_EXTRA;
    const double top = std::round((GameConfig::stageHeight - frameHeight) / 2);
    const double contentTop = top + (FRAME_EXTRA - OK_GAP - 72) / 2;
    const double okY = contentTop + content + OK_GAP - 40;
    PartsManager::add9ScaleFrame(infoWindow, (GameConfig::stageWidth - SUMMARY_WIDTH) / 2, top, SUMMARY_WIDTH,
                                 frameHeight, "CommonFrameBlue");
    // The frame is drawn under the lines, which were written first to measure it.
    infoWindow->addChild(lines);
    // Centres the lines between contentTop and the button: for the same 220 they start (340 - 220)
    // / 2 = 60 below contentTop.
    lines->set_y(std::round(contentTop + (okY - contentTop - height) / 2));
    make<SimpleButton>(infoWindow, CommonPage::MIDDLE_BUTTON_X, okY, "CommonBtOk", "CommonBtGreen150x72",
                       bind(this, &MailList::onOk));
}

// The read-all answer gives items, cards, tools and recipes as mere counts, so the item box itself
// is fetched now. This happens even when nothing was received.
void MailList::onOk() {
    infoSp->set_visible(false);
    GameConfig::transmission->homeServiceGetPlayerItemBox(bind(this, &MailList::onHomeServiceGetPlayerItemBoxResult));
}

bool MailList::onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    GameConfig::userData->setItemDatas(answer);
    // Requested only once the items are stored, the same order as after reading a single mail.
    GameConfig::transmission->homeServiceGetPlayerStatus(bind(this, &MailList::onHomeServiceGetPlayerStatusResult));
    return true;
}

bool MailList::onHomeServiceGetPlayerStatusResult(const ServiceResult& answer) {
    return GameConfig::gameLogic->takeReloadedStatus(answer);
}

void MailList::onClosePage() {
    // The guided step is finished before the home page loads and this page gives way to the blank
    // one.
    if (tutorial == 4) {
        set_tutorial(5);
        GameConfig::tutorial->step05();
    }
    PageManager::home->loadPage(true);
    changeSubPage(PageManager::subBlank);
}

void MailList::pageEnd() {
    GameConfig::gameLogic->pauseField(false);
}

// The transition may start before the first loadPage has built the panel, hence the test.
void MailList::startOpenTransition() {
    if (scrollPanel) {
        scrollPanel->fastOpen();
    }
    PageSubBase::startOpenTransition();
}

} // namespace game
