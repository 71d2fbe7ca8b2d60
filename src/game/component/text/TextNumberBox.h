#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// A number drawn with the yellow digit pictures, which have no minus sign.
class TextNumberBox : public Sprite {
public:
    TextNumberBox(Sprite* parent, double x, double y, bool small = true, bool visible = true);

    int get_num() const { return num; }
    void set_num(int value);

private:
    int num = 0;
    bool mini;
};

} // namespace game
