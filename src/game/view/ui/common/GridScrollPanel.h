#pragma once

#include "game/view/ui/common/FadingPanel.h"
#include "game/view/ui/common/GridItemBase.h"

namespace game {

/// A scrolling grid, five cells to a row. It opens and closes at once, with the same events as a list.
class GridScrollPanel : public ItemPanel<GridItemBase> {
public:
    GridScrollPanel(Sprite* page, double x, double y, int width, int height);

    /// Builds the edge fade and starts from an empty grid.
    void init();
    void setItem(int index, const Ref<GridItemBase>& cell);
    void fastOpen() { reportOpen(); }
    void fastClose();
};

} // namespace game
