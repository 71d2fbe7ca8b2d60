/*
 * Holds what the native panels share: a message field, showing and hiding, and stopping the sound
 * and the renderer. `show` and `hide` also set the visibility of the common container, so a panel
 * needs its parent for both. `alertText` is set by `addMessage`, which has to run before the text
 * is read or written.
 */
#include "game/view/systemui/SystemPanel.h"

#include "game/component/PartsManager.h"
#include "game/core/SoundManager.h"
#include "game/view/systemui/SystemKit.h"
#include "platform/controls/TextArea.h"
#include "platform/host/Renderer.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view MESSAGE_FONTS = "ヒラギノ角ゴ Pro W3,メイリオ,_ゴシック,HiraKakuProN-W3,Meiryo";

} // namespace

SystemPanel::SystemPanel(Sprite* container, double x, double y) {
    PartsManager::place(container, this, x, y);
    // Looks at the parent's children, so it has to come after `place`.
    hide();
}

const std::string& SystemPanel::get_text() const {
    return alertText->get_text();
}

void SystemPanel::addMessage(double x, double y, double size, double leading) {
    alertText = SystemKit::addTextArea(this, x, y, 520, size, GameConfig::COLOR_DEFAULT, MESSAGE_FONTS);
    alertText->set_align(TextAlign::CENTER);
    alertText->set_leading(leading);
}

void SystemPanel::show() {
    set_visible(true);
    // Adding the panel again moves it to the end of the children, above the others.
    get_parent()->addChild(this);
    get_parent()->set_visible(true);
}

void SystemPanel::hide() {
    set_visible(false);
    const auto isShownPanel = [](const Ref<DisplayObject>& child) {
        return child->get_visible() && child.as<SystemPanel>();
    };
    // This panel is already invisible here and does not count itself.
    get_parent()->set_visible(std::ranges::any_of(get_parent()->get_children(), isShownPanel));
}

void SystemPanel::silence() {
    GameConfig::soundManager->seStop();
    GameConfig::soundManager->bgmPause();
}

void SystemPanel::stopRenderer() {
    if (GameConfig::renderer) {
        GameConfig::renderer->stop();
        GameConfig::sleepRenderer = true;
    }
}

} // namespace game
