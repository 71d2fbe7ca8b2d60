#pragma once

#include "game/Prelude.h"
#include "game/common/IconType.h"
#include "platform/display/Sprite.h"

namespace game {

class MarkTextBox;

/// One inline icon of the game's font, standing alone.
class MarkBase : public Sprite {
public:
    /// The mark that leads a number of that kind; null for the kinds without one.
    static Ref<MarkBase> forNumber(Sprite* parentObj, IconType type, bool isEnable = true);

    void dispose() override;

    /// Null for a mark that shows nothing.
    Ref<MarkTextBox> iconText;

protected:
    MarkBase(Sprite* parentObj, double x, double y, std::string_view glyph);
};

} // namespace game
