#pragma once

#include "game/view/ui/common/GridItemBase.h"

namespace game {

class CardToggleButton;
class ItemStatus;
class PictureBookList;

/// A cell of the picture book: the item's picture, or a secret until it has been found, and its number. A found item
/// also shows its recipe's badge and its category, and can be opened.
class PictureBookListItem : public GridItemBase {
public:
    PictureBookListItem();

    /// Draws the cell anew.
    void setData(const Ref<ItemStatus>& status);
    /// Draws only what has changed since the last drawing.
    void resetData(const Ref<ItemStatus>& status);

    Ref<ItemStatus> itemStatus;
    bool isGetItem = false;
    int recipeStatus = 0;
    Weak<PictureBookList> list;
    Ref<CardToggleButton> frameBt;

private:
    void setBadge();
    void onSelect();
};

} // namespace game
