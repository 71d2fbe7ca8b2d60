/*
 * Shows a text in the plain device font that takes no touches.
 */
#include "game/view/systemui/TextLabel.h"

#include "game/component/PartsManager.h"
#include "game/view/systemui/SystemKit.h"
#include "platform/display/Font.h"
#include "platform/host/Host.h"

namespace game {

TextLabel::TextLabel(Sprite* parent, double x, double y, std::string_view text, Color color) {
    PartsManager::place(parent, this, x, y);
    set_touchable(false);
    // The field stays at the sprite's origin, so moving the label moves the text with it.
    const auto field = make<TextField>(Host::current().deviceFont(SystemKit::PLAIN_FONT), 30, color);
    field->set_text(text);
    addChild(field);
}

} // namespace game
