#pragma once

#include "game/view/ui/common/ListItemBase.h"

namespace game {

class BaseData;

/// A material in the picture book's detail: the item, the count that the recipe needs, and the normal pieces that the
/// player holds. It cannot be chosen.
class PictureBookMaterialItem : public ListItemBase {
public:
    static constexpr double WIDTH = 620;
    static constexpr double HEIGHT = 128;

    /// `record` is the player's own copy, with their counts.
    PictureBookMaterialItem(const Ref<BaseData>& record, int needed);

    Ref<BaseData> data;
};

} // namespace game
