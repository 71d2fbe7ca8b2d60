/*
 * Lists six time values, from the player's status and from the device's clock, on a
 * half-transparent plate. The constructor lays out empty lines; `refresh` fills them and has to be
 * called again for each update, as `MainView::drawTime` does.
 */
#include "game/view/ui/DebugClock.h"

#include "game/component/PartsManager.h"
#include "game/core/Utility.h"
#include "game/model/datas/UserData.h"
#include "platform/base/Loop.h"

namespace game {

DebugClock::DebugClock(Sprite* parent) {
    PartsManager::place(parent, this, 0, GameConfig::headerHeight);
    set_touchable(false);
    const auto plate = make<Quad>(320, 200, 0x0E2942);
    plate->set_alpha(0.5);
    addChild(plate);
    double y = 0;
    // Pointers to the members let one loop create all six lines, from top to bottom: the first at
    // y 0, the last at 120.
    for (Ref<TextBox>* line : {&loginTime, &nowTime, &clientTime, &staminaTime, &recoveryTime, &localTime}) {
        *line = PartsManager::addTextBox(this, 10, y, 100, 20);
        y += 24;
    }
}

void DebugClock::refresh() {
    // The player's data must have been set up before the first refresh, as nothing is checked
    // here.
    const PlayerStatus& status = *GameConfig::userData->status;
    loginTime->set_text("ログインTime:" + Utility::setDateFullFormat(status.logindate));
    nowTime->set_text("ログイン経過:" + Utility::setDateFullFormat(status.logindate + status.loginLocalTime));
    clientTime->set_text("スマホのTime:" + Utility::setDateFullFormat(Loop::now()));
    staminaTime->set_text("スタミナTime:" + Utility::setDateFullFormat(status.staminaLastaccess));
    recoveryTime->set_text("リカバリTime:" +
                           std::to_string(Utility::setDateTimeSeconds(status.nextRecoveryStaminaSec)));
    localTime->set_text("ローカルTime:" + std::to_string(Utility::setDateTimeSeconds(status.localTime)));
}

} // namespace game
