/*
 * Rebuilds a row of digit pictures from the decimal text of a number on each `set_num`; until the
 * first call nothing is drawn.
 */
#include "game/component/text/TextNumberBox.h"

#include "game/asset/AssetLoader.h"
#include "game/component/PartsManager.h"

namespace game {

TextNumberBox::TextNumberBox(Sprite* parent, double x, double y, bool small, bool visible) : mini(small) {
    PartsManager::place(parent, this, x, y);
    set_visible(visible);
    set_touchable(false);
}

void TextNumberBox::set_num(int value) {
    num = value;
    removeChildren();
    const AssetLoader& assets = *GameConfig::assetLoader;
    double x = 0;
    for (const char character : std::to_string(value)) {
        const std::string_view digit(&character, 1);
        // A character without a picture is skipped and takes no room, so -12 is drawn as 12 while
        // `get_num` still returns -12.
        if (const Ref<Image> image = mini ? assets.bitmapNumberMini(digit) : assets.bitmapNumber(digit)) {
            PartsManager::place(this, image, x, 0);
            x += image->get_width();
        }
    }
}

} // namespace game
