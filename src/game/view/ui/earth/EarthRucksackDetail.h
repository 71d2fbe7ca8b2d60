#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class BaseData;
class IconBase;
class IconRecipeStatus;
class MarkCategory;
class SimpleButton;
class TextBox;
class TextExplanation;
class TextItemId;

/// One entry of a rucksack, the player's own or another player's, over the screen that shows the rucksack. It also
/// asks whether to coax a friend for the entry, and tells what the friend gave.
class EarthRucksackDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    /// The overlay keeps its widgets for the whole run.
    void loadPage(bool /*relord*/ = false) override {}
    void dispose() override {}

    /// The first mode that applies wins: received, coax, another player's entry, an own entry.
    void setData(const Ref<BaseData>& record, bool friendEntry = false, bool coaxMode = false, bool resultMode = false,
                 std::string_view friendName = {});

    Ref<BaseData> data;
    bool friendFlag = false;

private:
    void onBackPage();
    void onCoax();
    void setFrameHeight(double height);
    void clearIcons();

    Ref<Sprite> frameLayer;
    Ref<TextItemId> idText;
    Ref<IconBase> icon;
    Ref<MarkCategory> category;
    Ref<TextBox> itemText;
    Ref<IconRecipeStatus> status;
    Ref<TextExplanation> explanationText;
    Ref<TextBox> coaxMessage;
    Ref<TextBox> resultMessage;
    Ref<SimpleButton> okBt;
    Ref<SimpleButton> cancelBt;
    Ref<SimpleButton> coaxBt;
};

} // namespace game
