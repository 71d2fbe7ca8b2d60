/*
 * Shows the server's message above a button that opens the download address, and places that
 * button anew for each message.
 */
#include "game/view/systemui/SystemUpdate.h"

#include "game/view/systemui/SystemButton.h"
#include "platform/controls/TextArea.h"
#include "platform/host/Host.h"

#include <algorithm>

namespace game {

namespace {

constexpr double BUTTON_X = 239;
constexpr double BUTTON_Y = 405;
/// The button keeps this far below the server's notice, and goes no lower than the panel allows.
constexpr double BUTTON_GAP = 16;
constexpr double LOWEST_BUTTON_Y = 445;

} // namespace

SystemUpdate::SystemUpdate(Sprite* container) : SystemNotice(container, "BACK_UPDATE") {
    addMessage(70, 340, 26, 10);
    updateBt =
        make<SystemButton>(this, BUTTON_X, BUTTON_Y, SystemBtType::UPDATE, bind(this, &SystemUpdate::onUpdate), true);
}

void SystemUpdate::setAlert(std::string_view message, std::string_view downloadUrl) {
    alertText->set_text(message);
    // The text must be set before its height is measured. With the field at y 340, a text 80 high
    // puts the button at 436; a height of 40 gives 396, which becomes 405, and 120 gives 476,
    // which becomes 445.
    const double belowText = alertText->get_y() + alertText->get_textHeight() + BUTTON_GAP;
    updateBt->set_y(std::clamp(belowText, BUTTON_Y, LOWEST_BUTTON_Y));
    url = downloadUrl;
    stopGame();
}

void SystemUpdate::onUpdate() {
    Host::current().openAddress(url);
}

void SystemUpdate::dispose() {
    // The button's pictures are freed here, since the base class frees only the background.
    updateBt->dispose();
    SystemNotice::dispose();
}

} // namespace game
