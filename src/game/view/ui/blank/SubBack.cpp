/*
 * Adds one black quad of the stage's size at 0.8 alpha, so what lies beneath stays faintly
 * visible.
 */
#include "game/view/ui/blank/SubBack.h"

#include "game/core/GameConfig.h"
#include "platform/display/Quad.h"

namespace game {

void SubBack::init() {
    PageSubBase::init();
    const auto shade = make<Quad>(GameConfig::stageWidth, GameConfig::stageHeight, 0x000000);
    shade->set_alpha(0.8);
    addChild(shade);
}

} // namespace game
