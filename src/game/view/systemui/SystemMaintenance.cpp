/*
 * Fills a notice with the server's message and the planned end of the closure, then stops the game
 * through the base class.
 */
#include "game/view/systemui/SystemMaintenance.h"

#include "platform/base/Date.h"
#include "platform/controls/TextArea.h"

namespace game {

SystemMaintenance::SystemMaintenance(Sprite* container) : SystemNotice(container, "BACK_MAINTENANCE") {
    addMessage(70, 240, 36, 20);
}

void SystemMaintenance::setAlert(std::string_view message, double time) {
    alertText->set_text(message);
    // `Date` is given milliseconds, hence the factor.
    alertText->appendText("\n終了予定：" + Date::fromTime(time * 1000).format("%Y年%m月%d日%H時%M分"), 28);
    stopGame();
}

} // namespace game
