#pragma once

#include "game/view/ui/page/PageSubBase.h"

#include <array>

namespace game {

class ExSprite;
class ItemData;
class LaboDetailItem;
class LaboDetailMaterialItem;
class RecipeData;
class SimpleButton;
class TextBox;

/// One item as a small tree: what it is, what its recipe needs, and what a synthesis costs. A material can be opened
/// in its turn, and the back button climbs up again.
class LaboDetail : public PageSubBase {
public:
    static constexpr int MATERIALS = 4;
    static constexpr double MATERIAL_PITCH = 146;

    using PageSubBase::PageSubBase;

    void init() override;
    void setData(const Ref<ItemData>& itemData);
    /// Frees one material row for the tutorial.
    void setArrow(int no);
    /// Frees the back button for the tutorial.
    void setReturnArrow();

    Ref<ItemData> data;
    /// Pieces that one synthesis makes: 1 when the recipe is owned, else 0.
    int synthesisNum = 0;
    Ref<LaboDetailItem> laboDetailItem;
    std::array<Ref<LaboDetailMaterialItem>, MATERIALS> materials;
    Ref<SimpleButton> synthesisBt;
    Ref<SimpleButton> closeBt;
    Ref<SimpleButton> backBt;

    Ref<Sprite> buttonLayer;
    Ref<Sprite> textLayer;
    Ref<Sprite> imageLayer;
    Ref<Sprite> iconLayer;

private:
    /// The rows of the recipe's materials with the counts held, joined by the arrow.
    void showMaterials(const RecipeData& recipe, const Ref<ItemData>& itemData);
    void drawNum();
    void tutorialBranch();
    void tutorialLock();
    void lockMaterials(bool value);
    void onSynthesis();
    void onBack();
    void onClose();

    Ref<SlicedImage> arrow;
    Ref<TextBox> materialLabel;
    Ref<TextBox> alertText;
    Ref<ExSprite> costSp;
    Ref<TextBox> costText;
};

} // namespace game
