/*
 * Makes the tap frame of a rucksack slot from button images and hands each tap, with the slot's
 * number, to the callback given at construction.
 */
#include "game/view/ui/earth/rucksack/EarthRucksackToggleButton.h"

#include "game/component/PartsManager.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr std::string_view FRAME = "CommonBtBlue120x180";

Ref<Image> face(std::string_view suffix) {
    return PartsManager::addImage(nullptr, 0, 0, std::string(FRAME) + std::string(suffix));
}

} // namespace

EarthRucksackToggleButton::EarthRucksackToggleButton(Sprite* parentObj, int slot, double x, double y,
                                                     const Callback<void(int)>& onTap, bool single)
    : id(slot), callBack(onTap) {
    // Set for both kinds of frame; a single one gets no other face.
    setSkin(ButtonLook::DEFAULT, face("_n"));
    if (!single) {
        setSkin(ButtonLook::UP, face("_n"));
        setSkin(ButtonLook::HOVER, face("_o"));
        setSkin(ButtonLook::DOWN, face("_d"));
        // All five selected looks share this one pressed image, so a selected frame keeps its
        // pressed appearance even while it is hovered, held or disabled.
        const Ref<Image> pressed = face("_d");
        for (const ButtonLook look : {ButtonLook::SELECTED, ButtonLook::SELECTED_UP, ButtonLook::SELECTED_HOVER,
                                      ButtonLook::SELECTED_DOWN, ButtonLook::SELECTED_DISABLED}) {
            setSkin(look, pressed);
        }
        setSkin(ButtonLook::DISABLED, face("_h"));
    }
    PartsManager::place(parentObj, this, x, y);
    addEventListener(Event::TRIGGERED, bind(this, &EarthRucksackToggleButton::onTriggered));
}

void EarthRucksackToggleButton::onTriggered() {
    callBack(id);
}

} // namespace game
