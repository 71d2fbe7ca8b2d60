/*
 * Builds one complete face, text plus underline, for each look in a colour table, and forwards
 * trigger events to the callback unless it is muted.
 */
#include "game/component/button/TextLinkButton.h"

#include "game/component/PartsManager.h"

namespace game {

namespace {

constexpr int TEXT_SIZE = 40;

// Each entry yields one skin, so a further look needs only a line here.
constexpr std::pair<ButtonLook, Color> COLORS[] = {
    {ButtonLook::DEFAULT, GameConfig::COLOR_BLUE},
    {ButtonLook::HOVER, 0x4DFFFF},
    {ButtonLook::DOWN, 0xB399FF},
    {ButtonLook::DISABLED, GameConfig::COLOR_HIDDEN},
};

} // namespace

TextLinkButton::TextLinkButton(Sprite* parentObj, double x, double y, std::string_view text, const Listener& onTap)
    : callBack(onTap) {
    PartsManager::place(parentObj, this, x, y);
    for (const auto& [look, color] : COLORS) {
        const auto face = make<Sprite>();
        const auto words = PartsManager::addTextBox(face, 0, 0, 100, TEXT_SIZE, TEXT_SIZE, color, text);
        // The line is 2 points high and as wide as the measured text, not the 100 asked for. It
        // starts at y 40, one text size down.
        PartsManager::place(face, make<Quad>(words->get_width(), 2, color), 0, TEXT_SIZE);
        setSkin(look, face);
    }
    addEventListener(Event::TRIGGERED, bind(this, &TextLinkButton::onTriggered));
}

void TextLinkButton::onTriggered(Event& event) {
    if (!switchCallBack) {
        callBack(event);
    }
}

} // namespace game
