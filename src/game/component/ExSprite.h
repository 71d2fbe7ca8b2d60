#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// One layer in each of up to four parents, shown and hidden as one.
class ExSprite : public Object {
public:
    ExSprite(Sprite* imageSp, Sprite* textSp, Sprite* iconSp = nullptr, Sprite* buttonSp = nullptr);

    bool get_visible() const { return visible; }
    void set_visible(bool value);

    /// Null where no parent was given.
    Ref<Sprite> imageLayer;
    Ref<Sprite> textLayer;
    Ref<Sprite> iconLayer;
    Ref<Sprite> buttonLayer;

private:
    bool visible = true;
};

} // namespace game
