/*
 * Lays cells out in a fading scroller by index alone. A fill starts with init, because it empties
 * the panel before building the mask.
 */
#include "game/view/ui/common/GridScrollPanel.h"

namespace game {

namespace {

constexpr int COLUMNS = 5;
constexpr int COLUMN_PITCH = 138;
constexpr int ROW_PITCH = 198;

} // namespace

GridScrollPanel::GridScrollPanel(Sprite* page, double x, double y, int width, int height)
    : ItemPanel(page, x, y, width, height, width, 20) {}

void GridScrollPanel::init() {
    clearItems();
    buildMask(14);
}

void GridScrollPanel::setItem(int index, const Ref<GridItemBase>& cell) {
    // Index 7 gives row 1 and column 2, so the cell goes to x 276, y 198.
    const int row = index / COLUMNS;
    cell->set_x(index % COLUMNS * COLUMN_PITCH);
    cell->set_y(row * ROW_PITCH);
    addLayersOf(*cell);
}

void GridScrollPanel::fastClose() {
    clearItems();
    reportClosed();
}

} // namespace game
