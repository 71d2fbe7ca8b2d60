#pragma once

#include "game/Prelude.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

namespace game {

/// Dims the stage beneath a page layer. While it is visible it takes the touches, even at alpha 0.
class DimBoard : public Quad {
public:
    explicit DimBoard(Sprite* parent);

    /// Visible, and not on its way out.
    bool get_isUp() const { return get_visible() && !isLeaving; }

    /// Puts the board up, at the alpha that it has.
    void raise();
    void dim(double alpha, double seconds, Ease ease);
    void fadeOut(double seconds);
    /// Takes the board away at once.
    void clear();

private:
    Ref<Tween> fade;
    bool isLeaving = false;
};

} // namespace game
