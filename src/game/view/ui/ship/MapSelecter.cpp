/*
 * Shows a world map above a sideways strip of stage plates and keeps the two in step. `setData`
 * puts in one plate for each opened stage and locks the strip, `init` unlocks it, and `mapSelect`
 * locks it again as it passes the choice to the ship page. In between, a scroll event finds the
 * nearest page, enlarges its plate, lights its map and sets the arrows.
 */
#include "game/view/ui/ship/MapSelecter.h"

#include "game/component/PartsManager.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/ship/MapSelecterItem.h"
#include "game/view/ui/ship/ShipTop.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Image.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

struct Highlight {
    std::string_view name;
    Point place;
};

/// Lit for stages 1 to 5; the sixth is the scrap of America at the map's far side, lit with the third.
constexpr std::array<Highlight, 6> HIGHLIGHTS{{
    {"MapSelecterTopMapBtEurope_d", {8, 25}},
    {"MapSelecterTopMapBtSouthAmerica_d", {607, 261}},
    {"MapSelecterTopMapBtAmerica01_d", {408, 8}},
    {"MapSelecterTopMapBtAfrica_d", {13, 223}},
    {"MapSelecterTopMapBtAsia_d", {83, 13}},
    {"MapSelecterTopMapBtAmerica02_d", {4, 5}},
}};
// Both index HIGHLIGHTS, and AMERICA is also the page of stage 3, as pages count from 0 and stages
// from 1.
constexpr int AMERICA = 2;
constexpr int AMERICA_SCRAP = 5;

constexpr double MAP_Y = 286;
constexpr double STRIP_Y = 846;
constexpr double STRIP_HEIGHT = 300;
constexpr double CLIP_HEIGHT = 350;
constexpr double PLATE_GAP = 100;
/// Room before the first plate and after the last, so that either can stand in the middle.
constexpr double STRIP_PADDING = 232;
constexpr double SNAP_SECONDS = 0.25;
constexpr double THROW_SECONDS = 1;

} // namespace

MapSelecter::MapSelecter(ShipTop& page) : shipTop(&page) {
    const auto worldMap = PartsManager::addSprite(this, 0, MAP_Y);
    PartsManager::addImage(worldMap, 0, 0, "MapSelecterTopMapBackGround_n");
    for (size_t i = 0; i < HIGHLIGHTS.size(); ++i) {
        maps[i] = PartsManager::addImage(worldMap, HIGHLIGHTS[i].place.x, HIGHLIGHTS[i].place.y, HIGHLIGHTS[i].name);
    }

    const auto strip = PartsManager::addSprite(this, 0, STRIP_Y, true, true);
    strip->set_clipRect(Rectangle(0, 0, GameConfig::stageWidth, CLIP_HEIGHT));
    scroller = make<ScrollContainer>(GameConfig::stageWidth, STRIP_HEIGHT);
    strip->addChild(scroller);
    scroller->set_layout(
        {.horizontal = true, .gap = PLATE_GAP, .paddingLeft = STRIP_PADDING, .paddingRight = STRIP_PADDING});
    scroller->set_scrollsVertically(false);
    scroller->snapToPages(PAGE_WIDTH, THROW_SECONDS);
    scroller->set_elasticSnapDuration(SNAP_SECONDS);
    scroller->set_snapsToWholePoints(true);
    scroller->addEventListener(ScrollContainer::SCROLL, bind(this, &MapSelecter::onScroll));
    leftBt = PartsManager::addImage(strip, 120, 90, "MapSelecterTopSliderArrowL");
    rightBt = PartsManager::addImage(strip, 548, 90, "MapSelecterTopSliderArrowR");
    // They only show that more plates lie that way; the strip beneath takes the drag.
    leftBt->set_touchable(false);
    rightBt->set_touchable(false);
    PartsManager::addImage(this, 25, 1165, "CommonPartitionLine");

    // The plates are made once and kept here; `setData` only puts them into the strip or takes
    // them out.
    for (int i = 0; i < mapCountMax; ++i) {
        plates[i] = make<MapSelecterItem>(*this, i + 1);
    }
}

void MapSelecter::setData() {
    scroller->set_touchable(false);
    // The clamp keeps the loop below within `plates`: a level under 0 gives an empty strip, one
    // above `mapCountMax` gives all plates.
    lv = std::clamp(GameConfig::userData->status->openStageStatusLevel, 0, mapCountMax);
    scroller->get_content()->removeChildren();
    for (int i = 0; i < lv; ++i) {
        plates[i]->set_touchable(true);
        scroller->get_content()->addChild(plates[i]);
    }
    scroller->validate();
}

void MapSelecter::init() {
    scroller->set_touchable(true);
}

// Rounds to the nearest page, with an exact half going down. At 1.5 page widths, ceil(1.0) gives
// page 1; at 1.6, ceil(1.1) gives 2; pulled back to -0.6, ceil(-1.1) gives -1, which matches no
// plate.
int MapSelecter::pageAt(double position) {
    return static_cast<int>(std::ceil((position - PAGE_WIDTH / 2) / PAGE_WIDTH));
}

void MapSelecter::onScroll() {
    const int page = pageAt(scroller->get_horizontalScrollPosition());
    for (int i = 0; i < mapCountMax; ++i) {
        if (i == page) {
            plates[i]->sizeBig();
        } else {
            plates[i]->sizeSmall();
        }
    }
    for (const auto& map : maps) {
        map->set_visible(false);
    }
    if (page == AMERICA) {
        maps[AMERICA]->set_visible(true);
        maps[AMERICA_SCRAP]->set_visible(true);
    } else if (page >= 0 && page < lv) {
        // The range check keeps a drag past the start, such as page -1, from reaching outside
        // `maps`.
        maps[page]->set_visible(true);
    }
    leftBt->set_visible(page != 0);
    // With 3 plates the right arrow shows on pages 0 and 1 and is gone on page 2.
    rightBt->set_visible(page < lv - 1);
}

void MapSelecter::mapSelect(int id) {
    // Locked at once, so that the strip takes no further drag or press until `init`.
    scroller->set_touchable(false);
    if (const auto page = shipTop.lock()) {
        page->onChangeMap(id);
    }
}

} // namespace game
