/*
 * Covers the stage with a coloured quad and animates its alpha; the one tween in `fade` is stopped
 * before a new fade or a clear, so two never drive the alpha together.
 */
#include "game/view/ui/page/DimBoard.h"

#include "game/core/GameConfig.h"
#include "platform/display/Sprite.h"

namespace game {

DimBoard::DimBoard(Sprite* parent) : Quad(GameConfig::stageWidth, GameConfig::stageHeight, 0x0A232D) {
    parent->addChild(this);
    clear();
}

void DimBoard::raise() {
    isLeaving = false;
    set_visible(true);
}

void DimBoard::dim(double alpha, double seconds, Ease ease) {
    Tween::stop(fade);
    fade = Tween::to(this, {{Property::ALPHA, alpha}}, seconds, ease)->playOnDisplayClock();
}

void DimBoard::fadeOut(double seconds) {
    // The board stays visible at alpha 0 until `clear` hides it.
    isLeaving = true;
    dim(0, seconds, Ease::CUBIC_IN);
}

void DimBoard::clear() {
    Tween::stop(fade);
    set_alpha(0);
    set_visible(false);
}

} // namespace game
