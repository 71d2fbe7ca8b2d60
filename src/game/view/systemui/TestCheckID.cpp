/*
 * Puts a screen with a start button, a choice of resolution and an account panel in front of the
 * game. Starting hides the screen and hands over to the caller's callback. The account button
 * gives way to the account panel and comes back when that panel sends `CANCEL`.
 */
#include "game/view/systemui/TestCheckID.h"

#include "game/component/CommonPage.h"
#include "game/view/systemui/SystemAccount.h"
#include "game/view/systemui/SystemButton.h"
#include "game/view/systemui/SystemKit.h"
#include "game/view/systemui/TextLabel.h"
#include "platform/base/Loop.h"

namespace game {

TestCheckID::TestCheckID(Sprite* parent, double screenWidth, double screenHeight, const Callback<>& onStarted)
    : callBack(onStarted) {
    parent->addChild(this);
    SystemKit::fitToScreen(this, screenWidth, screenHeight);
    SystemKit::addBackdrop(this, 0xFFFFFF);
    CommonPage::center(make<TextLabel>(this, 0, 300, "開発用スターター"));

    startBt = make<SystemButton>(this, 210, 604, SystemBtType::SYSTEM_START, bind(this, &TestCheckID::onStart), true);
    highBt = make<SystemButton>(this, 150, 804, SystemBtType::SYSTEM_HIGH,
                                bind(this, [this] { chooseResolution(true); }), true, true);
    lowBt = make<SystemButton>(this, 400, 804, SystemBtType::SYSTEM_LOW,
                               bind(this, [this] { chooseResolution(false); }), true, true);
    // Only marks the button; `DISPLAY_SCALE` is not written until one of the two is pressed.
    highBt->set_isSelect(true);
    guidBt = make<SystemButton>(this, 210, 1000, SystemBtType::SYSTEM_GUID, bind(this, &TestCheckID::onGuid), true);

    account = make<SystemAccount>(this, 0, 0);
    account->addEventListener(SystemAccount::CANCEL, bind(this, &TestCheckID::onAccountClosed));
}

void TestCheckID::onStart() {
    set_visible(false);
    // Posted to the loop instead of called, so that the button's own touch handling is over before
    // the callback runs.
    Loop::post(callBack);
}

void TestCheckID::chooseResolution(bool isHigh) {
    // The two buttons work as a pair with exactly one selected. A selected button does not react,
    // so the current choice cannot be pressed again.
    highBt->set_isSelect(isHigh);
    lowBt->set_isSelect(!isHigh);
    GameConfig::DISPLAY_SCALE = isHigh ? 1 : 0.5;
}

void TestCheckID::onGuid() {
    account->open();
    guidBt->set_visible(false);
}

void TestCheckID::onAccountClosed() {
    guidBt->set_visible(true);
}

void TestCheckID::dispose() {
    for (const Ref<SystemButton>& button : {startBt, highBt, lowBt, guidBt}) {
        button->dispose();
    }
    Sprite::dispose();
}

} // namespace game
