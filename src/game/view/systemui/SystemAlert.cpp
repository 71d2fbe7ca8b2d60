/*
 * Shows one message with at most two buttons and turns the answer into an action: repeat the
 * server call, move the queue on, or end the application. setAlert() and closeConfirm() pick the
 * text, the buttons and `ends`, and both show the panel through open(), which locks the game. Each
 * handler hides the panel first.
 */
#include "game/view/systemui/SystemAlert.h"

#include "game/core/GameConfig.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/systemui/SystemButton.h"
#include "game/view/systemui/SystemKit.h"
#include "game/view/systemui/WebView.h"
#include "platform/controls/TextArea.h"
#include "platform/host/Host.h"

namespace game {

namespace {

constexpr double LEFT_X = 40;
constexpr double MIDDLE_X = 205;
constexpr double RIGHT_X = 370;
constexpr double BUTTON_Y = 448;

} // namespace

SystemAlert::SystemAlert(Sprite* container) : SystemPanel(container, 80, 360) {
    SystemKit::addBorderedPlate(this, {0, 0, 560, 560}, 0x0F5D71, GameConfig::COLOR_BLUE);
    addMessage(20, 140, 30, 16);
    // The positions here are provisional, since open() places the buttons it shows. OK and END
    // share one handler, which goes by `ends`.
    okBt = make<SystemButton>(this, LEFT_X, BUTTON_Y, SystemBtType::OK, bind(this, &SystemAlert::onEnd));
    cancelBt = make<SystemButton>(this, RIGHT_X, BUTTON_Y, SystemBtType::CANCEL, bind(this, &SystemAlert::onCancel));
    retryBt = make<SystemButton>(this, LEFT_X, BUTTON_Y, SystemBtType::RETRY, bind(this, &SystemAlert::onRetry));
    endBt = make<SystemButton>(this, RIGHT_X, BUTTON_Y, SystemBtType::END, bind(this, &SystemAlert::onEnd));
}

void SystemAlert::setAlert(std::string_view message, bool retry, bool end) {
    ends = end;
    const std::string text = std::string(message) + "\n";
    // An iOS application may not end itself.
    const bool canEnd = GameConfig::CLIENT != ClientType::IOS;
    // Retry takes precedence over end. As `end` defaults to true, a retry alert offers both where
    // the application can end itself.
    if (retry && canEnd) {
        open(text, {retryBt, endBt});
    } else if (retry) {
        open(text, {retryBt});
    } else if (end && canEnd) {
        open(text, {endBt});
    } else if (end) {
        // With no button the alert stays up and the game stays locked; the text asks the player to
        // quit the application.
        open(text + "アプリを終了してください。", {});
    } else {
        open(text, {okBt});
    }
}

void SystemAlert::closeConfirm() {
    if (!get_visible()) {
        // Without this, OK would merely move the queue on.
        ends = true;
        open("Talvessaを終了します。\nよろしいですか？", {okBt, cancelBt});
    }
}

void SystemAlert::open(const std::string& text, std::initializer_list<SystemButton*> buttons) {
    alertText->set_text(text);
    SystemKit::setGameTouchable(false);
    // The alert before may have left other buttons showing.
    for (const Ref<SystemButton>& button : {okBt, cancelBt, retryBt, endBt}) {
        button->set_visible(false);
    }
    double x = buttons.size() == 1 ? MIDDLE_X : LEFT_X;
    for (SystemButton* button : buttons) {
        // A single button goes to 205. Of two, the first takes 40 and the second 370.
        button->set_x(std::exchange(x, RIGHT_X));
        button->set_visible(true);
    }
    show();
    if (GameConfig::webView) {
        GameConfig::webView->hedden();
    }
}

void SystemAlert::onRetry() {
    hide();
    GameConfig::transmission->retryConnection();
    SystemKit::setGameTouchable(true);
}

void SystemAlert::onEnd() {
    hide();
    if (ends) {
        silence();
        stopRenderer();
        Host::current().exit();
    } else {
        // Unlocked before the queue moves on, so that an alert raised by the next call keeps its
        // own lock.
        SystemKit::setGameTouchable(true);
        GameConfig::transmission->endConnection();
    }
}

void SystemAlert::onCancel() {
    hide();
    SystemKit::setGameTouchable(true);
    // The counterpart of the hedden() call in open(). The other handlers leave the web view alone.
    if (GameConfig::webView) {
        GameConfig::webView->show();
    }
}

void SystemAlert::dispose() {
    for (const Ref<SystemButton>& button : {okBt, cancelBt, retryBt, endBt}) {
        button->dispose();
    }
}

} // namespace game
