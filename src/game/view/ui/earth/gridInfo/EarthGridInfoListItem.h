#pragma once

#include "game/view/ui/common/ListItemBase.h"

namespace game {

class BaseData;
class EarthGridInfoPage;

/// One thing that a node yields: an item, a card or a recipe of the town. The row only informs; it takes no taps.
class EarthGridInfoListItem : public ListItemBase {
public:
    EarthGridInfoListItem();

    void setObject(const Ref<BaseData>& entry);
    void dispose() override;

    Ref<BaseData> data;
    Weak<EarthGridInfoPage> list;

private:
    void setItem();
    void setCard();
    void setRecipe();

    std::vector<Ref<DisplayObject>> parts;
};

} // namespace game
