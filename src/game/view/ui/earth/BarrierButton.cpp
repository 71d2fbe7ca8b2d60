/*
 * Lets the player spend a barrier tool and keeps the label, the button and the barrier on the
 * field in step. Normally a tap sends a request, and its answer updates the charges and the stock
 * in the shared user data before setNum redraws from them. During the tutorial setTutorialNum arms
 * a free charge instead, which the next tap uses up locally. The methods that touch the label or
 * button test `bt`, since they may be called before build.
 */
#include "game/view/ui/earth/BarrierButton.h"

#include "game/component/PartsManager.h"
#include "game/component/button/IconButton.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/tutorial/Tutorial.h"

namespace game {

namespace {

constexpr double COUNT_CENTER = 130;
constexpr double COUNT_Y = 50;
constexpr Color DISABLED_COLOR = 0x1D508A;
constexpr Color FIRST_CROSS_COLOR = 0x19D6FF;

Ref<BaseData> heldBarriers() {
    // Callers must test the result, which is null while there is no user data.
    return GameConfig::userData ? GameConfig::userData->itemMap.get(GameConfig::TOOL_BARRIER) : nullptr;
}

int charges() {
    // Unlike heldBarriers, this needs the user data to exist already.
    return GameConfig::userData->status->barrierNum;
}

} // namespace

void BarrierButton::build(Sprite* parent, double x, double y) {
    PartsManager::place(parent, this, x, y);
    bt = make<IconButton>(this, 0, 0, 178, 10, "EarthTopBtBarrier", "EarthBtBarrier", "CommonBtBlue200x98",
                          bind(this, &BarrierButton::onBarrier));
    numSp = PartsManager::addSprite(this, 0, COUNT_Y);
    // This colour lasts only until the first showText or set_isTutorial recolours both texts.
    crossText = PartsManager::addTextBox(numSp, 0, 0, 100, 32, 32, FIRST_CROSS_COLOR, "×");
    numText = PartsManager::addTextBox(numSp, crossText->textField->get_textWidth(), 0, 100, 32, 32);
}

void BarrierButton::setNum() {
    // Until the item box has come the stock is unknown, so the label and the barrier around the player wait.
    if (!bt || !GameConfig::userData || !GameConfig::userData->itemMapLoaded) {
        return;
    }
    const auto record = heldBarriers();
    const int stock = record ? record->num[BaseData::NORMAL] : 0;
    if (record) {
        // Two charges and a stock of three read "×2（3）", the cross being a text box of its own.
        showText(std::to_string(charges()) + "（" + std::to_string(stock) + "）",
                 stock > 0 ? GameConfig::COLOR_DEFAULT : DISABLED_COLOR);
    } else {
        showText(std::to_string(charges()) + "(0)", DISABLED_COLOR);
    }
    // The button follows the stock and the barrier follows the charges, so with one charge and no
    // stock the button is off while the barrier stays up.
    bt->set_isEnabled(stock > 0);
    if (charges() > 0) {
        GameConfig::fieldMap->barrierOn();
    } else {
        GameConfig::fieldMap->barrierOff();
    }
}

void BarrierButton::set_isTutorial(bool value) {
    isTutorial = value;
    if (!bt) {
        return;
    }
    const auto record = heldBarriers();
    const bool usable = !value && record && record->num[BaseData::NORMAL] > 0;
    setColor(usable ? GameConfig::COLOR_DEFAULT : DISABLED_COLOR);
    bt->set_isEnabled(usable);
}

void BarrierButton::setTutorialNum(int /*value*/) {
    // Set before the test for `bt`, so the free charge is armed even if the button has not been
    // built yet. The value 1 is what sends the next tap down the tutorial path in onBarrier.
    tutorialNum = 1;
    if (!bt) {
        return;
    }
    showText(std::to_string(charges()) + "（1）", GameConfig::COLOR_DEFAULT);
    bt->set_isEnabled(true);
    numSp->set_touchable(false);
    set_touchable(true);
}

void BarrierButton::onBarrier() {
    if (tutorialNum == 1) {
        // The tutorial's barrier is a gift: nothing is spent and nothing is sent.
        showText("1(0)", GameConfig::COLOR_DEFAULT);
        // Comes after showText, because it replaces the default colour with the disabled one and
        // locks the button.
        set_isTutorial(true);
        tutorialNum = 0;
        GameConfig::fieldMap->barrierOn();
        GameConfig::tutorial->earthSetBarrier();
        GameConfig::soundManager->seRequest(SeKind::Barrier);
        return;
    }
    GameConfig::transmission->stageServiceUseTool(GameConfig::TOOL_BARRIER, 1, std::nullopt,
                                                  bind(this, &BarrierButton::onStageServiceUseToolResult));
}

bool BarrierButton::onStageServiceUseToolResult(const ServiceResult& answer) {
    // Ended before the outcome is examined, so a failure does not leave the wait window up.
    PageManager::waitWindow->wait(false);
    if (!answer.succeeded()) {
        GameConfig::gameLogic->alert("バリアの使用を失敗しました。");
        return false;
    }
    if (answer.has("barrierNum")) {
        GameConfig::userData->status->barrierNum = answer["barrierNum"].toInt();
        if (const auto record = heldBarriers()) {
            // Takes the spent tool off the local stock, so that setNum can show the new count
            // without fetching the item box again. The count stops at 0.
            record->num[BaseData::NORMAL] = std::max(0, record->num[BaseData::NORMAL] - 1);
        }
        setNum();
        // setNum returns early while the item box has not loaded, so the barrier is also raised
        // here.
        GameConfig::fieldMap->barrierOn();
    }
    GameConfig::soundManager->seRequest(SeKind::Barrier);
    return true;
}

void BarrierButton::offBarrier() {
    showText("0(0)", DISABLED_COLOR);
    if (bt) {
        bt->set_isEnabled(true);
    }
    tutorialNum = 0;
    GameConfig::fieldMap->barrierOff();
}

void BarrierButton::showText(std::string_view text, Color color) {
    if (!bt) {
        return;
    }
    crossText->set_text("×");
    numText->set_text(text);
    numText->set_x(crossText->textField->get_textWidth());
    setColor(color);
    // Centres cross and number as one block: widths of 20 and 60 give x 130 - 40 = 90, and the
    // block spans 90 to 170.
    numSp->set_x(COUNT_CENTER - (crossText->textField->get_textWidth() + numText->textField->get_textWidth()) / 2);
}

void BarrierButton::setColor(Color color) {
    crossText->set_color(color);
    numText->set_color(color);
}

} // namespace game
