#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// A 100 x 100 picture of a thing, between the back and the frame of its rarity if it has one.
class IconBase : public Sprite {
public:
    void dispose() override;

    /// Null where nothing is drawn.
    Ref<Image> iconBack;
    Ref<Image> icon;
    Ref<Image> iconFrame;

protected:
    IconBase(Sprite* parentObject, double x, double y);

    static std::string_view suffix(bool isEnable) { return isEnable ? "_n" : "_h"; }

    /// Puts the back and the frame around `icon`. A rarity without pictures gets none.
    void addRarity(int rare, bool isEnable);
};

} // namespace game
