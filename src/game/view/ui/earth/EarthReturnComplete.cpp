/*
 * Reports what a stage brought in, then plays the ship's launch and goes home. setData sends the
 * return request, whose answer fills the numbers and both detail pages; it also starts a refresh
 * of the item box and, after that, of the player's status. Meanwhile the animation loads on its
 * own. `loadAnimation` and `returnFlag` record the load and the OK tap, and whichever comes second
 * calls launch. The clip then plays "start" and "launch" in turn, and the end of the second leaves
 * the page.
 */
#include "game/view/ui/earth/EarthReturnComplete.h"

#include "game/asset/Animation.h"
#include "game/asset/AnimationManager.h"
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/earth/EarthReturnCompleteCard.h"
#include "game/view/ui/earth/EarthReturnCompleteItem.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"
#include "platform/clip/Clip.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr double WIDTH = 486;
constexpr double ROW_Y = 322;
constexpr double ROW_PITCH = 68;
constexpr double UNIT_X = 250;

} // namespace

void EarthReturnComplete::init() {
    PageSubBase::init();
    moveTo(117, 350);
    PartsManager::add9ScaleFrame(this, 0, 0, WIDTH, 628, "CommonFrameBlue");
    // Builds one line of the report and hands back its number and unit through the references. The
    // number starts at x 0 and gets its real place in showNumber, once its text is known.
    const auto row = [this](int index, std::string_view caption, std::string_view unit, Ref<TextBox>& number,
                            Ref<Image>& unitImage) {
        const double y = ROW_Y + index * ROW_PITCH;
        PartsManager::addImage(this, 24, y, caption);
        number = PartsManager::addTextBox(this, 0, y, 120, 44, 38, GameConfig::COLOR_GREEN);
        unitImage = PartsManager::addImage(this, UNIT_X, y, unit);
    };
    // With a first row at 322 and a pitch of 68, the three lines stand at y 322, 390 and 458.
    row(0, "EarthCompleteLabelCoax", "EarthCompleteLabelCoaxUnit", coaxNum, coaxUnit);
    row(1, "EarthCompleteLabelGetItem", "EarthCompleteLabelGetItemUnit", itemNum, itemUnit);
    row(2, "EarthCompleteLabelGetCard", "EarthCompleteLabelGetCardUnit", cardNum, cardUnit);
    // Only rows 1 and 2 have a detail page; the y values repeat the row formula, less 2, and must
    // follow it if the pitch changes.
    itemDetailBt = make<SimpleButton>(this, WIDTH - 170, ROW_Y + ROW_PITCH - 2, "EarthBtDetail", "CommonBtBlue150x46",
                                      bind(this, [] { changeSubPage(PageManager::earthReturnCompleteItem); }));
    cardDetailBt =
        make<SimpleButton>(this, WIDTH - 170, ROW_Y + 2 * ROW_PITCH - 2, "EarthBtDetail", "CommonBtBlue150x46",
                           bind(this, [] { changeSubPage(PageManager::earthReturnCompleteCard); }));
    itemDetailBt->set_isEnabled(false);
    cardDetailBt->set_isEnabled(false);
    okBt = make<SimpleButton>(this, (WIDTH - 150) / 2, 628 - 72 - 26, "CommonBtOk", "CommonBtGreen150x72",
                              bind(this, &EarthReturnComplete::onOk));
    GameConfig::animationManager->loadAnimation(AnimationName::RETURN,
                                                bind(this, &EarthReturnComplete::onAnimationComplete));
}

void EarthReturnComplete::setData() {
    if (!initFlag) {
        init();
    }
    // Clears what an earlier return left, so that old counts do not show while the new answer is
    // awaited.
    for (TextBox* number : {coaxNum.get(), itemNum.get(), cardNum.get()}) {
        number->set_text("");
    }
    itemDetailBt->set_isEnabled(false);
    cardDetailBt->set_isEnabled(false);
    okBt->set_isEnabled(true);
    // The flag stays set until the launch has ended, so calling setData again before then sends no
    // second return request.
    if (!loadData) {
        GameConfig::transmission->stageServiceStageReturn(
            bind(this, &EarthReturnComplete::onStageServiceStageReturnResult));
        loadData = true;
    }
    // The clip is null until its first load has finished. On a later return it still stands where
    // the last launch ended, so it is wound back.
    if (returnAnimation) {
        returnAnimation->gotoAndStop(1);
    }
}

bool EarthReturnComplete::onStageServiceStageReturnResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    // This refresh runs beside the report: the numbers below come from the return answer and do
    // not wait for it.
    GameConfig::transmission->homeServiceGetPlayerItemBox(
        bind(this, &EarthReturnComplete::onHomeServiceGetPlayerItemBoxResult));
    const MasterManager& master = *GameConfig::master;
    // Each detail page takes its converted list and returns the count, which serves both as the
    // number shown and as the test for enabling its button.
    const int cards =
        PageManager::earthReturnCompleteCard->setData(master.convertBaseData(answer["updateCardList"], ItemType::Card));
    const int items =
        PageManager::earthReturnCompleteItem->setData(master.convertBaseData(answer["updateItemList"], ItemType::Item));
    showNumber(*coaxNum, answer["presentRequestCnt"].toText(), *coaxUnit);
    showNumber(*itemNum, std::to_string(items), *itemUnit);
    showNumber(*cardNum, std::to_string(cards), *cardUnit);
    cardDetailBt->set_isEnabled(cards > 0);
    itemDetailBt->set_isEnabled(items > 0);
    PageManager::waitWindow->wait(false);
    // Must follow the lines that enable the detail buttons, since this step locks them again
    // whatever was found.
    if (GameConfig::tutorial->step == TutorialStep::EARTH_RETURN_CONFIRM) {
        itemDetailBt->set_isEnabled(false);
        cardDetailBt->set_isEnabled(false);
        GameConfig::tutorial->earthReturnDetail();
    }
    return true;
}

void EarthReturnComplete::showNumber(TextBox& number, const std::string& value, const Image& unit) {
    number.set_text(value);
    // Aligns the number to the right, 10 before its unit: with the unit at 250 and a width of 30,
    // x is 210 and the text ends at 240.
    number.set_x(unit.get_x() - 10 - number.get_width());
}

bool EarthReturnComplete::onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    GameConfig::userData->setItemDatas(answer);
    // Asked for only after the item box has arrived, so a failure there also leaves the status as
    // it was.
    GameConfig::transmission->homeServiceGetPlayerStatus(
        bind(this, &EarthReturnComplete::onHomeServiceGetPlayerStatusResult));
    PageManager::waitWindow->wait(false);
    return true;
}

bool EarthReturnComplete::onHomeServiceGetPlayerStatusResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    GameConfig::userData->status->setData(answer);
    return true;
}

void EarthReturnComplete::onAnimationComplete() {
    loadAnimation = true;
    returnAnimation = GameConfig::animationManager->getAnimation(AnimationName::RETURN)->mc;
    returnAnimation->stop();
    PartsManager::place(this, returnAnimation, -120, -320);
    // Holds the clip at the beginning of "start" until launch plays it.
    returnAnimation->setSequence("start", false);
    returnAnimation->gotoAndStop(1);
    // OK was tapped while the clip was still loading, so the launch that onOk had to put off
    // happens now.
    if (returnFlag) {
        launch();
    }
}

void EarthReturnComplete::onOk() {
    // Stops a second tap from calling launch again and adding its listener twice; setData enables
    // the button for the next return.
    okBt->set_isEnabled(false);
    returnFlag = true;
    if (loadAnimation) {
        launch();
    }
}

void EarthReturnComplete::launch() {
    // The listener is in place before the sequence starts, so its end cannot be missed.
    returnAnimation->addEventListener(Clip::SEQUENCE_END, bind(this, &EarthReturnComplete::onStartEnd));
    returnAnimation->setSequence("start");
}

void EarthReturnComplete::onStartEnd() {
    // Has to go before "launch" plays, or the end of that sequence would call this method again
    // and restart it. The new bind must match the one added in launch, with the same object and
    // method.
    returnAnimation->removeEventListener(Clip::SEQUENCE_END, bind(this, &EarthReturnComplete::onStartEnd));
    GameConfig::soundManager->seRequest(SeKind::ShipLaunch);
    returnAnimation->addEventListener(Clip::SEQUENCE_END, bind(this, &EarthReturnComplete::onLaunchEnd));
    returnAnimation->setSequence("launch");
}

void EarthReturnComplete::onLaunchEnd() {
    // The clip is kept for the next return, so a listener left on it would fire as soon as the
    // next "start" ended.
    returnAnimation->removeEventListener(Clip::SEQUENCE_END, bind(this, &EarthReturnComplete::onLaunchEnd));
    if (GameConfig::tutorial->step == TutorialStep::EARTH_RETURN_DETAIL) {
        GameConfig::tutorial->earthReturnWait();
    }
    // Allows the next setData to send its own return request.
    loadData = false;
    changeSubPage(PageManager::subBlank);
    GameConfig::gameLogic->returnHome();
}

} // namespace game
