#pragma once

#include "game/Prelude.h"
#include "game/isoFieldLibrary/utility/Size.h"
#include "platform/display/Shape.h"

namespace game {

/// Red lines around every cell, for the editor.
class IsoGrid : public Shape {
public:
    explicit IsoGrid(Sprite* parent);

    using Shape::draw;
    /// The size is in cells.
    void draw(const Size& size);
    /// Keeps the lines one screen pixel thick at that zoom.
    void changeScale(double scale);

private:
    double nowScale = 1;
    Size nowSize{10, 10};
};

} // namespace game
