#include "game/view/systemui/SystemUpdate.h"

#include "game/view/systemui/SystemButton.h"
#include "platform/controls/TextArea.h"
#include "platform/host/Host.h"

namespace game {

SystemUpdate::SystemUpdate(Sprite* container) : SystemNotice(container, "BACK_UPDATE") {
    addMessage(70, 340, 26, 10);
    updateBt = make<SystemButton>(this, 239, 405, SystemBtType::UPDATE, bind(this, &SystemUpdate::onUpdate), true);
}

void SystemUpdate::setAlert(std::string_view message, std::string_view downloadUrl) {
    alertText->set_text(message);
    url = downloadUrl;
    stopGame();
}

void SystemUpdate::onUpdate() {
    Host::current().openAddress(url);
}

void SystemUpdate::dispose() {
    updateBt->dispose();
    SystemNotice::dispose();
}

} // namespace game
