/*
 * Dresses a button in one sliced picture per look, all cut from the same frame description, and
 * passes its taps on to `callBack`.
 */
#include "game/view/ui/common/ListToggleButton.h"

#include "game/component/PartsManager.h"

namespace game {

namespace {

// SELECTED uses the same `_d` picture as DOWN, so selecting a row needs no artwork of its own.
constexpr std::pair<ButtonLook, std::string_view> SKINS[] = {
    {ButtonLook::DEFAULT, "_n"},  {ButtonLook::HOVER, "_o"},    {ButtonLook::DOWN, "_d"},
    {ButtonLook::DISABLED, "_h"}, {ButtonLook::SELECTED, "_d"},
};

} // namespace

ListToggleButton::ListToggleButton(Sprite* parent, double width, double height, const FrameObject& frame,
                                   const Listener& onTap)
    : callBack(onTap) {
    PartsManager::place(parent, this, frame.x, frame.y);
    for (const auto& [look, suffix] : SKINS) {
        setSkin(look, image(width, height, suffix, frame));
    }
    addEventListener(Event::TRIGGERED, bind(this, &ListToggleButton::onTriggered));
}

Ref<SlicedImage> ListToggleButton::image(double width, double height, std::string_view suffix,
                                         const FrameObject& frame) {
    // The default frame with suffix `_n` asks for "CommonFrameBlueR10_n"; ListItemBase gets its
    // veil here too, with `_m`.
    return PartsManager::addListFrame(nullptr, 0, 0, width, height, frame.frameName + std::string(suffix),
                                      frame.scale9Grid);
}

} // namespace game
