#pragma once

#include "game/view/ui/common/ListItemBase.h"

namespace game {

class EarthShop;
class IconRecipe;
class RecipeData;
class SimpleButton;
class TextItemName;
class TextItemNum;

/// A recipe in the town shop: its name, its price, and a Buy button that opens the purchase.
class EarthShopListItem : public ListItemBase {
public:
    static constexpr double WIDTH = 630;
    static constexpr double HEIGHT = 128;

    explicit EarthShopListItem(EarthShop& page);

    void setObject(const Ref<RecipeData>& entry);
    void onSelect() override;
    void onOk();

    Ref<RecipeData> data;
    Ref<IconRecipe> icon;
    Ref<TextItemName> nameText;
    Ref<TextItemNum> priceText;
    Ref<SimpleButton> buyBt;

private:
    Weak<EarthShop> list;
};

} // namespace game
