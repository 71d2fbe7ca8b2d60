/*
 * Builds the header in layers and keeps its texts, stamina bar and buttons in step with the player
 * status. init must come first, since the setters write to the text boxes and images it makes.
 * setUser copies the status into the header, while setEnergy and energyTimer handle the stamina,
 * shown clamped to the maximum that setEnergyMax last set. Button state has two sources: the
 * tutorial's locks, and the enabling by callers and slides, which passes over locked buttons.
 */
#include "game/view/ui/basic/BasicTop.h"

#include "game/component/CommonPage.h"
#include "game/core/Utility.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/forum/ForumList.h"
#include "game/view/ui/item/ItemList.h"
#include "game/view/ui/mail/MailList.h"
#include "game/view/ui/myhome/OptionTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"
#include "platform/base/Text.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace game {

namespace {

constexpr Color WHITE = GameConfig::COLOR_DEFAULT;
constexpr Color CYAN = GameConfig::COLOR_BLUE;
constexpr double BAR_WIDTH = 180;
// Added to the player's pid for the ID shown: a pid of 42 reads 1000042.
constexpr int ID_BASE = 1000000;
constexpr std::string_view NO_COUNTDOWN = "(00:00)";
/// The step at which a new player has opened the message box.
constexpr int FIRST_MAIL_OPENED = 2;

} // namespace

void BasicTop::init() {
    Page::init();
    buildBackground();
    const auto imageLayer = PartsManager::addSprite(this, 0, 0, true, true);
    buildIcons(imageLayer);
    buildButtons(imageLayer);
    buildTexts();
}

void BasicTop::buildBackground() {
    const auto layer = PartsManager::addSprite(this, 0, 0, true, true);
    const auto back = putImage(layer, 0, 0, "BasicBack");
    back->set_width(GameConfig::stageWidth);
    back->set_height(GameConfig::headerHeight);
    CommonPage::addLine(layer, 64);
    putImage(layer, 40, 84, "BasicEnergyBackGround");

    // The holder is masked by the bar's own picture in a fixed place, so moving the bar to the
    // left empties it from the right and keeps the outline. The x given here lasts until the first
    // setEnergy.
    const auto barHolder = PartsManager::addSprite(this, 40, 84);
    energyBar = putImage(barHolder, -50, 0, "BasicEnergyBar");
    barHolder->set_mask(putImage(nullptr, 0, 0, "BasicEnergyBar"));
}

void BasicTop::buildIcons(Sprite* imageLayer) {
    putImage(imageLayer, 25, 63, "BasicEnergyIcon");
    putImage(imageLayer, 27, 134, "BasicCoinIcon");
    putImage(imageLayer, 222, 131, "BasicGemIcon");
    for (size_t index = 0; index < seasonIcon.size(); ++index) {
        const std::string name = "BasicSeasonIcon0" + std::to_string(index + 1);
        seasonIcon[index] = PartsManager::addImage(imageLayer, 575, index == 3 ? 24 : 26, name, false);
    }
}

void BasicTop::buildButtons(Sprite* imageLayer) {
    buttonLayer = PartsManager::addSprite(imageLayer, 0, 0, true, true);
    const auto addButton = [this](double x, std::string_view icon, void (BasicTop::*handler)()) {
        return make<SimpleButton>(buttonLayer, x, 99, icon, "CommonBtBlue72x72", bind(this, handler));
    };
    mailBt = addButton(419, "BasicBtMail", &BasicTop::onMail);
    forumBt = addButton(521, "BasicBtForum", &BasicTop::onForum);
    itemBt = addButton(623, "BasicBtItemBox", &BasicTop::onItem);

    batchLayer = PartsManager::addSprite(imageLayer, 0, 0);
    mailNewMark = PartsManager::addImage(batchLayer, 465, 87, "CommonNoticeBadge02", false);
    forumMark = PartsManager::addImage(batchLayer, 567, 87, "CommonNoticeBadge02", false);
    // The tutorial lifts the badges out of their untouchable layer.
    mailNewMark->set_touchable(false);
    forumMark->set_touchable(false);
}

void BasicTop::buildTexts() {
    const auto layer = PartsManager::addSprite(this, 0, 0);
    const auto addText = [&](double x, double y, Color color, std::string_view text) {
        return PartsManager::addTextBox(layer, x, y, 100, 30, 36, color, text);
    };
    levelLabel = addText(48, 32, CYAN, "Lv.");
    levelText = addText(0, 32, WHITE, "1");
    starText = addText(0, 32, CYAN, "★");
    nameText = addText(0, 32, WHITE, "おなまえ");
    idText = addText(0, 32, WHITE, "");
    // Needs all five texts of the row, so it waits until idText exists.
    nameDraw();
    monthText = addText(616, 32, WHITE, "--月");
    moneyText = addText(78, 138, WHITE, "0");
    spicaText = addText(264, 138, WHITE, "0");

    const auto stamina = PartsManager::addSprite(layer, 104, 85);
    energyText = PartsManager::addTextBox(stamina, 0, 0, 100, 40, 38, WHITE, "0");
    energyMaxText = PartsManager::addTextBox(stamina, 44, 5, 100, 30, 30, WHITE, "/0");
    placeEnergyText();
    countdownText = PartsManager::addTextBox(layer, 253, 86, 100, 34, 34, CYAN, NO_COUNTDOWN);
}

void BasicTop::setUser() {
    const PlayerStatus& status = *GameConfig::userData->status;
    setLevel(status.openStageStatusLevel);
    nameText->set_text(status.pname);
    idText->set_text(" (ID:" + std::to_string(std::int64_t{ID_BASE} + status.pid) + ")");
    // setLevel has already laid the row out, but with the old name; the new widths need it again.
    nameDraw();
    setMoney(status.money);
    setSpica(status.spica);
    setEnergyMax(status.staminaMax);
    setSeason(status.month, status.seasonId);
}

// A name or level of another width moves the texts after it at once, or they would overlap until the next status.

void BasicTop::setUserName(std::string_view name) {
    nameText->set_text(name);
    GameConfig::userData->status->pname = name;
    nameDraw();
}

void BasicTop::setLevel(int level) {
    levelText->set_text(std::to_string(level));
    nameDraw();
}

void BasicTop::nameDraw() {
    // Works from left to right: each text is placed by the one before it, so the order of the
    // calls matters.
    PartsManager::placeAfter(levelText, levelLabel, 2);
    PartsManager::placeAfter(starText, levelText, 2);
    PartsManager::placeAfter(nameText, starText, 2);
    PartsManager::placeAfter(idText, nameText, 2);
}

void BasicTop::setMoney(int value) {
    moneyText->set_text(Utility::setNumber3Comma(value));
}

void BasicTop::setSpica(int value) {
    spicaText->set_text(std::to_string(value));
}

void BasicTop::setSeason(int month, int season) {
    nowSeason = nullptr;
    for (int index = 0; index < std::ssize(seasonIcon); ++index) {
        // Seasons count from 1: season 2 shows the icon at index 1, while 0 or 5 shows none and
        // leaves nowSeason null.
        seasonIcon[index]->set_visible(index + 1 == season);
        if (index + 1 == season) {
            nowSeason = seasonIcon[index];
        }
    }
    monthText->set_text(std::to_string(month) + "月");
}

void BasicTop::setEnergyMax(int value) {
    // Neither the shown stamina nor the bar's position is recomputed here; a setEnergy afterwards
    // measures them against the new maximum.
    energyMax = value;
    energyMaxText->set_text("/" + std::to_string(value));
    energyBar->set_visible(energyMax > 0);
}

void BasicTop::setEnergy(int value) {
    GameConfig::userData->status->staminaNow = value;
    energy = std::max(0, std::min(value, energyMax));
    // At 0 the bar lies its full width to the left, and at the maximum its x is 0. For 30 of 60
    // this gives -180 + 180 * 30 / 60 = -90. BAR_WIDTH is a double, so the division keeps its
    // fraction, and the test keeps a maximum of 0 from being a divisor.
    energyBar->set_x(-BAR_WIDTH + (energyMax > 0 ? BAR_WIDTH * energy / energyMax : 0));
    energyText->set_text(std::to_string(energy));
    placeEnergyText();
}

void BasicTop::placeEnergyText() {
    // The number is held by its right edge, 4 short of the maximum, so it grows to the left.
    energyText->set_x(energyMaxText->get_x() - 4 - energyText->get_width());
}

void BasicTop::energyTimer(int value) {
    // Full stamina stops the count. The text is compared first, so that it is not set again on
    // each call.
    if (energy >= energyMax) {
        if (countdownText->get_text() != NO_COUNTDOWN) {
            countdownText->set_text(NO_COUNTDOWN);
        }
        return;
    }
    // The same second may be passed repeatedly; without this check each repeat of 60 would add
    // another point. The start value of -1 lets the first countdown through.
    if (std::exchange(nowTime, value) == value) {
        return;
    }
    const int seconds = value % 60;
    // 60 has the remainder 0, so it adds a point and reads (01:00), while 59 reads (00:59). A
    // value of 0 would count as a turnover too.
    if (seconds == 0) {
        setEnergy(energy + 1);
    }
    countdownText->set_text((seconds == 0 ? "(01:" : "(00:") + text::zeroPad(seconds, 2) + ")");
}

void BasicTop::set_isEnable(bool value) {
    // The slides switch the buttons without changing isEnable, which keeps the last value set
    // here.
    isEnable = value;
    enableButtons(value);
}

void BasicTop::enableButtons(bool value) {
    for (SimpleButton* button : {mailBt.get(), forumBt.get(), itemBt.get()}) {
        if (!value || !button->isTutorial) {
            button->set_isEnabled(value);
        }
    }
}

void BasicTop::set_tutorial(int value) {
    tutorial = value;
    // The locks follow the tutorial's own step, whatever the caller passed.
    const int step = GameConfig::tutorial->step;
    // The free stretch ends just before SECOND_TUTORIAL_READY, the step at which awaitsMail leaves
    // the message box unlocked.
    const bool betweenTutorials =
        step >= TutorialStep::FIRST_TUTORIAL_COMPLETE && step < TutorialStep::SECOND_TUTORIAL_READY;
    const bool allFree = betweenTutorials || step >= TutorialStep::MAKE_SYMBOL_COMPLETE;
    const bool awaitsMail = step < FIRST_MAIL_OPENED || step == TutorialStep::SECOND_TUTORIAL_READY;
    mailBt->set_isTutorial(!allFree && !awaitsMail);
    forumBt->set_isTutorial(!allFree);
    itemBt->set_isTutorial(!allFree);
}

void BasicTop::show() {
    slideTo(showPositionY);
    slide->onComplete(bind(this, &BasicTop::showTransitionComplete));
}

void BasicTop::hide() {
    // Disabled before the slide starts, so that the buttons do not react while the header moves
    // away.
    enableButtons(false);
    slideTo(hidePositionY);
    slide->onComplete(bind(this, &BasicTop::hideTransitionComplete));
}

void BasicTop::slideTo(double y) {
    // A reversed slide must end the one under way, or both would move y.
    Tween::stop(slide);
    slide = Tween::to(this, {{Property::Y, y}}, 0.5, Ease::SINE_OUT)->play();
}

void BasicTop::showTransitionComplete() {
    enableButtons(true);
}

void BasicTop::onOption() {
    MainView::instance->changeSubPage(PageManager::option);
}

void BasicTop::onMail() {
    MainView::instance->changeSubPage(PageManager::mailList);
}

void BasicTop::onItem() {
    MainView::instance->changeSubPage(PageManager::itemList);
}

void BasicTop::onForum() {
    MainView::instance->changeSubPage(PageManager::forumList);
}

} // namespace game
