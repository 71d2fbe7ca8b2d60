/*
 * Loads the faces of a selectable button and reports the start of a touch. It does not change its
 * own selection; that is left to the handler.
 */
#include "game/component/button/ToggleButton.h"

#include "game/component/PartsManager.h"
#include "platform/display/Touch.h"

namespace game {

ToggleButton::ToggleButton(Sprite* parentObj, double x, double y, std::string_view icon, std::string_view back,
                           const Handler& onPress)
    : callBack(onPress) {
    PartsManager::place(parentObj, this, x, y);
    setToggleFaces(icon, back);
    addEventListener(TouchEvent::TOUCH, bind(this, &ToggleButton::onTouch));
}

void ToggleButton::onTouch(TouchEvent& event) {
    // Only a touch in its first phase counts, so moving or lifting the finger does not call back
    // again.
    if (event.getTouch(this, TouchPhase::BEGAN) != nullptr) {
        callBack(this);
    }
}

} // namespace game
