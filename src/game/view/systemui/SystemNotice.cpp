#include "game/view/systemui/SystemNotice.h"

#include "game/core/GameConfig.h"
#include "game/view/systemui/Splash.h"
#include "game/view/systemui/SystemKit.h"
#include "platform/display/Texture.h"

namespace game {

SystemNotice::SystemNotice(Sprite* container, std::string picture)
    : SystemPanel(container, 30, 170), backgroundName(std::move(picture)) {}

void SystemNotice::stopGame() {
    // Most runs never show a notice, so its large picture is read only now.
    if (!background) {
        background = SystemKit::addBitmap(nullptr, 0, 0, backgroundName);
        addChildAt(background, 0);
    }
    show();
    GameConfig::splash->close();
    silence();
    if (GameConfig::splash->isLoadingEnd) {
        stopRenderer();
    }
}

void SystemNotice::dispose() {
    if (background) {
        background->get_texture()->dispose();
    }
}

} // namespace game
