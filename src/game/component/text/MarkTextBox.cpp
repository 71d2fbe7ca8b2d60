/*
 * Wraps a text field in the game's bitmap font, so `GameConfig::assetLoader` must be set before
 * one is made.
 */
#include "game/component/text/MarkTextBox.h"

#include "game/asset/AssetLoader.h"
#include "game/core/GameConfig.h"
#include "platform/display/BitmapFont.h"

namespace game {

MarkTextBox::MarkTextBox(double width, double height, int size, std::string_view text)
    : textField(make<TextField>(GameConfig::assetLoader->bitmapFont, size)), contentsWidth(width),
      contentsHeight(height) {
    // The field takes no touches itself. The nominal width and height are only stored and do not
    // shape it.
    textField->set_touchable(false);
    textField->set_y(-6);
    textField->set_text(text);
    addChild(textField);
}

void MarkTextBox::dispose() {
    textField->dispose();
    Sprite::dispose();
}

} // namespace game
