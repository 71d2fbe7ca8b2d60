/*
 * Places the button, loads its back, selected and icon faces in one call, and passes every trigger
 * event on to the callback given by the owner.
 */
#include "game/component/button/CardToggleButton.h"

#include "game/component/PartsManager.h"

namespace game {

CardToggleButton::CardToggleButton(Sprite* parentObj, double x, double y, std::string_view icon, std::string_view back,
                                   const Listener& onTap)
    : callBack(onTap) {
    PartsManager::place(parentObj, this, x, y);
    setToggleFaces(icon, back);
    addEventListener(Event::TRIGGERED, bind(this, &CardToggleButton::onTriggered));
}

} // namespace game
