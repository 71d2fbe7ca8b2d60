#pragma once

#include "game/Prelude.h"
#include "platform/base/Object.h"

namespace game {

class BaseData;
class EarthRucksackPage;
class IconBase;
class IconRecipeStatus;
class MarkCategory;
class TextBox;
class TextItemId;
class TextItemNum;

/// One slot's worth of a rucksack: an item, a card or a tool, or nothing. The tile is never drawn itself; its four
/// layers lie in the layers of the page that holds it, so that a page draws all its icons, texts and badges together.
class EarthRucksackItem : public Object {
public:
    static constexpr double WIDTH = 120;
    static constexpr double HEIGHT = 180;

    explicit EarthRucksackItem(bool friendTile = false);

    /// Shows the entry in place of what the tile held; no entry leaves the tile as it is.
    void setData(const Ref<BaseData>& entry);
    void reDraw();
    void clearData();
    /// Shows the place in a selection over a veil; 0 takes the number away.
    void setNum(int value);
    void set_dumpMode(bool value);
    void set_deliveryMode(bool value);
    void set_coaxMode(bool value);
    /// What a tap on the tile's slot does, by the mode of its page.
    void onClick();
    void dispose();

    Ref<BaseData> data;
    Weak<EarthRucksackPage> page;
    double x = 0;
    double y = 0;
    Ref<Sprite> iconLayer;
    Ref<Sprite> textLayer;
    Ref<Sprite> imageLayer;
    Ref<Sprite> numLayer;
    bool isDump = false;
    bool isDelivery = false;
    bool dumpMode = false;
    bool deliveryMode = false;
    bool coaxMode = false;
    bool friendFlag = false;
    /// A frame that a screen placing tiles without a grid gives the tile; it goes with the tile.
    Ref<DisplayObject> frame;

private:
    void draw();
    void drawCard();
    void drawItem();
    void drawTool();
    void showModeLayer(bool value);
    void toggleDump();
    void toggleDelivery();
    void useTool();
    /// The stamina drinks do nothing while the stamina in the header is full.
    bool isStaminaFull() const;
    bool isDrink() const;

    Ref<IconBase> icon;
    Ref<TextItemId> idText;
    Ref<TextBox> nameText;
    Ref<TextItemNum> numText;
    Ref<MarkCategory> category;
    Ref<IconRecipeStatus> status;
    Ref<Image> maskImg;
    Ref<Image> numImage;
};

} // namespace game
