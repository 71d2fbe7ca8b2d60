#pragma once

#include "game/model/datas/MaterialData.h"
#include "game/view/ui/page/PageSubBase.h"

namespace game {

class BaseData;
class IconBase;
class IconRecipeStatus;
class ItemListItem;
class ListScrollPanel;
class SellPlate;
class ServiceResult;
class SimpleButton;
class TextBox;
class TextExplanation;
class TextItemName;
class TextItemNum;

/// One record of the item box in full: an item in one grade with where it is found and what makes it, a recipe, a
/// card, or a tool with its price. Items are sold from here and tools used.
class ItemDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    void setData(const Ref<BaseData>& record, int star = 0);
    /// Also called by the rucksack's tool rows, with `trunk`.
    void useTool(const Ref<BaseData>& record, bool trunk = false);
    void recipeList(const std::vector<MaterialData>* materialDatas);
    void onSell();
    void offSale();
    void onClosePage();
    void onBackPage();
    void onUse();
    bool onStageServiceUseToolResult(const ServiceResult& answer);

    Ref<BaseData> data;
    int star = 0;
    /// The first drink, spent in place of the second.
    Ref<BaseData> useItem;
    bool isTrunk = false;
    std::vector<Ref<ItemListItem>> itemPlates;
    Ref<SellPlate> sellPlate;

    Ref<SimpleButton> saleBt;
    Ref<SimpleButton> useBt;
    Ref<SimpleButton> closeBt;
    Ref<SimpleButton> backBt;
    Ref<TextBox> idText;
    Ref<TextItemName> itemText;
    Ref<TextItemNum> itemNumText;
    Ref<TextItemNum> priceNumText;
    Ref<TextExplanation> explanationText;
    Ref<Image> starImage;
    Ref<Image> separator;
    Ref<Sprite> labelPlace;
    Ref<TextBox> placeText01;
    Ref<TextBox> placeText02;
    Ref<Sprite> materialLayer;
    Ref<TextBox> materialLabel;
    Ref<TextBox> alert;
    Ref<ListScrollPanel> scrollPanel;
    Ref<SlicedImage> frame;
    /// The layer of the sell panel.
    Ref<Sprite> textLayer;

private:
    /// Frees the last record's icon and status and puts the buttons and texts back as every kind begins.
    void clearParts();
    void layoutFrame(double y, double width, double height);
    void drawItem();
    void drawRecipe();
    void drawLow();
    void drawPlaces();
    bool canUse() const;
    void closeAndClearSelection();

    Ref<IconBase> icon;
    Ref<IconRecipeStatus> status;
};

} // namespace game
