#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class MapSelecter;
class SimpleButton;

/// One stage's plate in the ship's strip. Only the large, middle one can be chosen.
class MapSelecterItem : public Sprite {
public:
    MapSelecterItem(MapSelecter& selecter, int stageId);

    void sizeBig();
    void sizeSmall();
    void onMapSelect();

    int id;
    Ref<Sprite> plate;
    Ref<SimpleButton> button;
    Ref<Sprite> disableMask;
    bool isBig = false;

private:
    void resize(bool big);

    Weak<MapSelecter> mapSelecter;
    Ref<Tween> sizeTween;
};

} // namespace game
