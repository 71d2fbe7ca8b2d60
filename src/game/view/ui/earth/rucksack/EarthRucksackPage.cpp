/*
 * Holds ten tiles and spreads their layers over its own four, so that equal layers of all tiles
 * sit together. Calls for one slot go to the tile at that index; redrawing, clearing and mode
 * changes go to all ten.
 */
#include "game/view/ui/earth/rucksack/EarthRucksackPage.h"

#include "game/component/PartsManager.h"
#include "game/view/ui/earth/rucksack/EarthRucksackItem.h"

namespace game {

EarthRucksackPage::EarthRucksackPage(Sprite* grid, double x, double y, bool friendPage)
    : iconLayer(PartsManager::addSprite(this, 0, 0)), textLayer(PartsManager::addSprite(this, 0, 0)),
      imageLayer(PartsManager::addSprite(this, 0, 0)), numLayer(PartsManager::addSprite(this, 0, 0)),
      friendFlag(friendPage) {
    PartsManager::place(grid, this, x, y);
    set_touchable(false);
    for (int index = 0; index < SLOTS; ++index) {
        const auto tile = make<EarthRucksackItem>(friendPage);
        // The tile ignores taps until it knows its page.
        tile->page = this;
        // Index 7 gives column 2 and row 1, so x = 256 and y = 198. All four layers of a tile get
        // the same offset, which keeps its icon, texts and number aligned.
        tile->x = (index % COLUMNS) * PITCH_X;
        const int row = index / COLUMNS;
        tile->y = row * PITCH_Y;
        PartsManager::place(iconLayer, tile->iconLayer, tile->x, tile->y);
        PartsManager::place(textLayer, tile->textLayer, tile->x, tile->y);
        PartsManager::place(imageLayer, tile->imageLayer, tile->x, tile->y);
        PartsManager::place(numLayer, tile->numLayer, tile->x, tile->y);
        rucksackItems[index] = tile;
    }
}

void EarthRucksackPage::setData(int index, const Ref<BaseData>& entry) {
    // at() throws for an index outside 0 to 9.
    rucksackItems.at(index)->setData(entry);
}

void EarthRucksackPage::reDraw() {
    for (const auto& tile : rucksackItems) {
        tile->reDraw();
    }
}

void EarthRucksackPage::onClick(int index) {
    rucksackItems.at(index)->onClick();
}

void EarthRucksackPage::clearData() {
    for (const auto& tile : rucksackItems) {
        tile->clearData();
    }
}

void EarthRucksackPage::set_dumpMode(bool value) {
    dumpMode = value;
    for (const auto& tile : rucksackItems) {
        // Each tile stores the mode itself, since its onClick() reads its own flags and not the
        // page's.
        tile->set_dumpMode(value);
    }
}

void EarthRucksackPage::set_deliveryMode(bool value) {
    deliveryMode = value;
    for (const auto& tile : rucksackItems) {
        tile->set_deliveryMode(value);
    }
}

void EarthRucksackPage::set_coaxMode(bool value) {
    coaxMode = value;
    for (const auto& tile : rucksackItems) {
        tile->set_coaxMode(value);
    }
}

void EarthRucksackPage::dispose() {
    // The tiles are plain objects and not children of the page, so they are disposed of by hand,
    // while the layers that hold their parts still stand.
    for (const auto& tile : rucksackItems) {
        tile->dispose();
    }
    Sprite::dispose();
}

} // namespace game
