/*
 * Combines a background with an icon and forwards trigger events to the callback unless the mute
 * flag is set. The flag is read at each event, so it can be switched at any time.
 */
#include "game/component/button/SimpleButton.h"

#include "game/component/PartsManager.h"

namespace game {

SimpleButton::SimpleButton(Sprite* parentObj, double x, double y, std::string_view iconName, std::string_view back,
                           const Listener& onTap, bool visible)
    : icon(iconName), callBack(onTap) {
    PartsManager::place(parentObj, this, x, y);
    set_visible(visible);
    setBackFaces(back);
    setIconFaces(icon);
    addEventListener(Event::TRIGGERED, bind(this, &SimpleButton::onTriggered));
}

void SimpleButton::onTriggered(Event& event) {
    if (!switchCallBack) {
        callBack(event);
    }
}

} // namespace game
