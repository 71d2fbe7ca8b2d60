#pragma once

#include "game/Prelude.h"

namespace game {

class ChangeNumberTextBox;
class ExSprite;
class IconItem;
class IconRecipeStatus;
class ItemData;
class LaboDetail;
class ListToggleButton;
class TextItemName;

/// One material of the recipe detail: what it is, how many one synthesis needs, and what the player keeps of it.
/// Normal pieces are used before star ones. A tap shows the material's own recipe.
class LaboDetailMaterialItem : public Object {
public:
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 128;

    LaboDetailMaterialItem(LaboDetail* page, double x, double y);

    void setData(const Ref<ItemData>& record, int need);
    void set_synthesisNum(int value);
    void set_isShow(bool value);
    void set_isTutorial(bool value);

    /// Normal and star pieces held together cover the synthesis.
    bool isEnough() const { return beforNum + beforStar >= synthesisNum; }

    Ref<ItemData> data;
    int useNum = 0;
    int synthesisNum = 0;
    int beforNum = 0;
    int beforStar = 0;
    int afterNum = 0;
    int afterStar = 0;
    bool isLackNum = false;
    bool isLackStar = false;
    bool isShow = false;
    bool isTutorial = false;
    bool isTouchable = true;

private:
    void draw();
    void onSelect();

    Weak<LaboDetail> page;
    Ref<ExSprite> layers;
    Ref<ListToggleButton> frameBt;
    Ref<SlicedImage> maskImage;
    Ref<IconItem> icon;
    Ref<IconRecipeStatus> statusIcon;
    Ref<TextItemName> nameText;
    Ref<ChangeNumberTextBox> numLine;
    Ref<ChangeNumberTextBox> starLine;
};

} // namespace game
