#include "game/core/GameLogic.h"

namespace game {

void GameLogic::setMap(int /*mapId*/) {}
void GameLogic::idlingOff() {}
void GameLogic::earthOpeningAnimation() {}
void GameLogic::enemyCatchStart(const ServiceResult& /*answer*/) {}
void GameLogic::enemyCatchEnd(const ServiceResult& /*answer*/) {}

} // namespace game
