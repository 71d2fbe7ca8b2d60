/*
 * Shows a warning over a darkened stage until its button is tapped. draw builds the window on the
 * first call and only changes the text on later ones, and onOk just hides it, so one window can
 * serve many warnings.
 */
#include "game/view/ui/common/AlertWindow.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "platform/base/Value.h"

namespace game {

void AlertWindow::init() {
    initFlag = true;
    const auto shade = make<Quad>(GameConfig::stageWidth, GameConfig::stageHeight, 0x000000);
    shade->set_alpha(0.8);
    addChild(shade);

    const auto textLayer = PartsManager::addSprite(this, 60, 416);
    PartsManager::add9ScaleFrame(textLayer, 0, 0, 600, 548, "CommonFrameRed");
    PartsManager::addImage(textLayer, 52, 30, "CommonNoticeBadge02");
    textBox = PartsManager::addTextBox(textLayer, 110, 36, 440, 400, 38);
    textBox->textField->set_width(440);
    textBox->textField->set_height(360);

    const auto buttonLayer = PartsManager::addSprite(this, 60, 416, true, true);
    // The layer starts at the frame's corner, and 225 centres a button 150 wide in the frame's
    // 600.
    make<SimpleButton>(buttonLayer, 225, 434, "EarthBtConfirm", "CommonBtGreen150x72", bind(this, &AlertWindow::onOk));
}

void AlertWindow::draw(std::string_view value, const Value& etc) {
    if (!initFlag) {
        init();
    }
    textBox->set_text(std::string(value) + "\n" + etc.toText());
    set_visible(true);
}

} // namespace game
