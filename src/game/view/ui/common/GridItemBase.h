#pragma once

#include "game/view/ui/common/PanelItem.h"

namespace game {

class IconItem;
class IconRecipeStatus;
class MarkCategory;
class TextItemId;

/// A cell of a `GridScrollPanel`, with its item's number in the corner.
class GridItemBase : public PanelItem {
public:
    GridItemBase();

    Ref<TextItemId> idText;
    /// For the cell to fill and empty.
    Ref<IconItem> icon;
    Ref<IconRecipeStatus> status;
    Ref<MarkCategory> category;
};

} // namespace game
