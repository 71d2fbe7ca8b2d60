#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class EnemyUnit;
class IsoBlockParts;
class Node;
class NodeMap;

/// The Earth field: the map of the present stage with its routes and figures, its touches and its camera.
class FieldMap : public Sprite {
public:
    void clearData() {}
    void changeStarTown(int /*nodeId*/) {}
    void stop() {}
    void blockCheck(const Ref<IsoBlockParts>& /*block*/) {}

    void enemyUpdate(int /*secondPitch*/) {}
    void playerUpdate(int /*secondPitch*/) {}
    void characterSort() {}
    void enemyPause(bool /*value*/) {}
    void enemyRestart() {}
    void playerPause(bool /*value*/) {}
    void barrierOn() {}
    void barrierOff() {}
    void setExclamation(int /*exclamation*/) {}
    void openingAnimation() {}
    void set_isIdling(bool /*value*/) {}
    void setPlayerData() {}
    void setPlayerNode(int /*nodeId*/) {}
    void set_tutorial(int /*step*/) {}

    Ref<NodeMap> nowNodeMap;
    /// Empty until the animations are ready.
    std::vector<Ref<EnemyUnit>> enemys;
    Ref<Sprite> character;
    Ref<Sprite> locketLayer;
    Ref<Sprite> characterName;
    Ref<Sprite> animationLayer;
};

} // namespace game
