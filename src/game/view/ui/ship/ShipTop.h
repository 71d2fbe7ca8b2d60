#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

class MapSelecter;
class SimpleButton;

/// The choice of the Earth stage to fly to: a world map, and a strip of the open stages whose middle plate departs.
class ShipTop : public PageBase {
public:
    using PageBase::PageBase;

    void init() override;
    /// The page lives for the whole run.
    void dispose() override {}
    void loadPage(bool relord = false) override;
    void pageStart() override;

    /// The strip's choice: the flight begins.
    void onChangeMap(int mapId);
    void onBackPage();

    Ref<MapSelecter> mapSelector;
    Ref<SimpleButton> backBt;
};

} // namespace game
