#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class IconItem;
class IconRecipeStatus;
class ItemStatus;
class ListItemBase;
class ListScrollPanel;
class SimpleButton;
class TextBox;
class TextExplanation;
class TextItemName;
struct MaterialData;

/// One item of the picture book: its picture, name and number, and for a found item where it is found, what it is
/// and what makes it.
class PictureBookDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    /// The page lives for the whole run.
    void dispose() override {}
    void setData(const Ref<ItemStatus>& status);
    void recipeList(const std::vector<MaterialData>& materialDatas);
    void pageStart() override;

    Ref<ItemStatus> itemStatus;
    std::vector<Ref<ListItemBase>> itemPlates;
    Ref<TextBox> idText;
    Ref<TextItemName> itemText;
    Ref<TextExplanation> explanationText;
    Ref<TextBox> placeLabel;
    Ref<TextBox> placeText01;
    Ref<TextBox> placeText02;
    Ref<TextBox> materialLabel;
    Ref<TextBox> alert;
    Ref<ListScrollPanel> scrollPanel;
    Ref<SimpleButton> backBt;

private:
    void setPlaces(const std::vector<std::string>& placeNames);
    void showNote(std::string_view note);
    void onBackPage();

    Ref<IconItem> icon;
    Ref<IconRecipeStatus> badge;
};

} // namespace game
