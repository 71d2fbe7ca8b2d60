#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

#include <array>

namespace game {

class MapSelecterItem;
class ShipTop;

/// The world map and the strip of stage plates. The plate in the strip's middle is the large one, and its continent
/// lights up on the map.
class MapSelecter : public Sprite {
public:
    static constexpr int mapCountMax = 5;
    /// The strip's pages: a plate and the gap to the next.
    static constexpr double PAGE_WIDTH = 356;

    explicit MapSelecter(ShipTop& page);

    /// Refills the strip with the open stages; it takes no touches until `init`.
    void setData();
    void init();
    void onScroll();
    void mapSelect(int id);
    /// The page for a scroll position: halfway between two plates still belongs to the left one.
    static int pageAt(double position);

    std::array<Ref<MapSelecterItem>, mapCountMax> plates;
    std::array<Ref<Image>, 6> maps;
    int lv = 0;
    Ref<ScrollContainer> scroller;
    Ref<Image> leftBt;
    Ref<Image> rightBt;

private:
    Weak<ShipTop> shipTop;
};

} // namespace game
