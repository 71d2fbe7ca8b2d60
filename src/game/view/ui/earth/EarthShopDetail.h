#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class ChangeNumberTextBox;
class IconRecipe;
class RecipeData;
class ServiceResult;
class SimpleButton;
class TextBox;
class TextExplanation;
class TextItemName;
class TextItemNum;

/// The purchase of a town's recipe: what it is, its price, and the coins before and after.
class EarthShopDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    void setData(const Ref<RecipeData>& entry);
    void onOk();
    void onCancel();
    /// Towns sell recipes only, so the card is always 0.
    void buy(int cardId, int recipeId);

    Ref<RecipeData> data;
    Ref<IconRecipe> icon;
    Ref<TextItemName> nameText;
    Ref<TextItemNum> priceText;
    Ref<TextExplanation> explanation;
    Ref<Image> buyLabel;
    Ref<Image> notBuyLabel;
    Ref<Image> itemBoxIcon;
    Ref<TextBox> itemBoxText;
    Ref<ChangeNumberTextBox> rucksackLine;
    Ref<ChangeNumberTextBox> moneyLine;
    Ref<SimpleButton> cancelBt;
    Ref<SimpleButton> buyBt;

private:
    bool onStageServiceBuyResult(const ServiceResult& answer);
    bool onHomeServiceGetPlayerStatusResult(const ServiceResult& answer);

    Ref<Sprite> frameLayer;
    Ref<Sprite> textLayer;
    Ref<Sprite> colorLayer;
    int boughtRecipe = 0;
};

} // namespace game
