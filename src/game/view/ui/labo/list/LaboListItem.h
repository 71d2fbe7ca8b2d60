#pragma once

#include "game/view/ui/common/ListItemBase.h"

namespace game {

class IconItem;
class IconRecipeStatus;
class LaboList;
class RecipeData;
class TextItemName;
class TextItemNum;

/// One recipe of the laboratory list: whether it is owned, what it makes, how many of that the player holds, and
/// whether the materials for one synthesis are at hand.
class LaboListItem : public ListItemBase {
public:
    static constexpr double WIDTH = 670;
    static constexpr double HEIGHT = 128;

    LaboListItem();

    void setObject(const Ref<RecipeData>& recipe);
    void reDraw() override;
    void onSelect() override;

    /// Owned, and every material held in the needed number, normal and star pieces together.
    static bool canSynthesize(const RecipeData& recipe);

    Ref<RecipeData> data;
    Weak<LaboList> list;
    Ref<Image> possibleIcon;

private:
    Ref<IconRecipeStatus> statusIcon;
    Ref<IconItem> itemIcon;
    Ref<TextItemName> nameText;
    Ref<TextItemNum> numText;
    Ref<TextItemNum> starText;
};

} // namespace game
