/*
 * Draws one rucksack entry across four layers and decides what a tap on it does. setData() and
 * reDraw() both empty the tile through clearData() and then let draw() choose the parts by item
 * type. In the dump and delivery modes a tap marks or unmarks the tile: EarthRucksack keeps the
 * selection and its count, while the tile keeps its own flag and shows the number it was given.
 * Outside those modes a tap uses a tool or opens the detail of an item or card.
 */
#include "game/view/ui/earth/rucksack/EarthRucksackItem.h"

#include "game/asset/AssetLoader.h"
#include "game/component/PartsManager.h"
#include "game/component/icon/IconCard.h"
#include "game/component/icon/IconItem.h"
#include "game/component/icon/IconRecipeStatus.h"
#include "game/component/icon/IconTool.h"
#include "game/component/mark/MarkCategory.h"
#include "game/component/text/TextItemId.h"
#include "game/component/text/TextItemNum.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/CardData.h"
#include "game/model/datas/ItemData.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/earth/EarthRucksack.h"
#include "game/view/ui/earth/EarthRucksackDetail.h"
#include "game/view/ui/earth/rucksack/DropParts.h"
#include "game/view/ui/earth/rucksack/EarthRucksackPage.h"
#include "game/view/ui/item/ItemDetail.h"
#include "platform/base/Text.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr double ICON_X = 10;
constexpr double BADGE_SIZE = 30;
constexpr int DUMP_LIMIT = 10;
constexpr int DELIVERY_LIMIT = 3;

/// A card's name breaks before each full-width opening bracket, so that the grade goes on a line of its own.
std::string breakBeforeBracket(std::string_view name) {
    // A name that begins with a bracket would start with an empty line, so that first break is cut
    // off again.
    std::string broken = text::replaceAll(name, "（", "\n（");
    return broken.starts_with('\n') ? broken.substr(1) : broken;
}

void centreOnTile(DisplayObject& object, double y) {
    object.moveTo((EarthRucksackItem::WIDTH - object.get_width()) / 2, y);
}

} // namespace

EarthRucksackItem::EarthRucksackItem(bool friendTile)
    : iconLayer(PartsManager::addSprite(nullptr, 0, 0)), textLayer(PartsManager::addSprite(nullptr, 0, 0)),
      imageLayer(PartsManager::addSprite(nullptr, 0, 0)), numLayer(PartsManager::addSprite(nullptr, 0, 0, false)),
      friendFlag(friendTile) {
    idText = make<TextItemId>(textLayer, 8, 4, false);
    nameText = PartsManager::addTextBox(textLayer, 0, 0, WIDTH, 60, 20);
    nameText->set_align(TextAlign::CENTER);
    nameText->set_visible(false);
    numText = make<TextItemNum>(textLayer, 0, 136, 40, false);
    maskImg = PartsManager::addImage(numLayer, 0, 0, "CommonBtBlue120x180_h", false);
}

void EarthRucksackItem::setData(const Ref<BaseData>& entry) {
    if (!entry) {
        return;
    }
    // This has to come before the assignment, because clearData() also empties `data`.
    clearData();
    data = entry;
    isDump = false;
    isDelivery = false;
    draw();
}

void EarthRucksackItem::reDraw() {
    if (!data) {
        return;
    }
    // Holds the entry across clearData(), which drops the tile's own handle to it.
    const Ref<BaseData> entry = data;
    clearData();
    data = entry;
    draw();
}

// Needs `data` to be set, which both callers see to. An entry of any other type leaves the tile
// blank.
void EarthRucksackItem::draw() {
    switch (data->itemType) {
    case ItemType::Card:
        drawCard();
        break;
    case ItemType::Item:
        drawItem();
        break;
    case ItemType::Tool:
        drawTool();
        break;
    default:
        break;
    }
}

void EarthRucksackItem::drawCard() {
    const auto& card = *data.as<CardData>();
    idText->setData(card.id);
    idText->set_visible(true);
    icon = make<IconCard>(iconLayer, ICON_X, 30, card.rare, card.type);
    nameText->set_text(breakBeforeBracket(card.name));
    nameText->set_visible(true);
    // A name broken over two lines starts 14 higher than a single line, to make room for the
    // second.
    centreOnTile(*nameText, nameText->get_text().find('\n') != std::string::npos ? 128 : 142);
}

void EarthRucksackItem::drawItem() {
    const auto& item = *data.as<ItemData>();
    idText->setData(item.id);
    idText->set_visible(true);
    icon = make<IconItem>(iconLayer, ICON_X, 30, item.rare, item.id, true, false);
    category = make<MarkCategory>(imageLayer, 10, 142, item.category);
    status = make<IconRecipeStatus>(imageLayer, WIDTH - BADGE_SIZE - 10, 147, item.recipe);
    status->set_width(BADGE_SIZE);
    status->set_height(BADGE_SIZE);
}

void EarthRucksackItem::drawTool() {
    icon = make<IconTool>(iconLayer, ICON_X, 40, data->id);
    nameText->set_text(data->name);
    nameText->set_visible(true);
    centreOnTile(*nameText, 8);
    numText->setNum(data->num[BaseData::NORMAL], IconType::ITEM);
    numText->set_visible(true);
    centreOnTile(*numText, 140);
    // The veil marks a drink that useTool() would refuse. It is worked out only when the tile is
    // drawn, so a change in stamina shows after the next reDraw().
    const bool dim = isDrink() && isStaminaFull();
    numLayer->set_visible(dim);
    maskImg->set_visible(dim);
}

void EarthRucksackItem::clearData() {
    // These parts are made anew for each entry, whereas the texts and the veil live as long as the
    // tile and are only hidden.
    dropParts(icon, category, status);
    data = nullptr;
    idText->setData();
    idText->set_visible(false);
    nameText->set_text("");
    nameText->set_visible(false);
    numText->set_visible(false);
    numLayer->set_visible(false);
    maskImg->set_visible(false);
}

void EarthRucksackItem::setNum(int value) {
    // The old number goes first, so a tile never shows two. With 0 the method ends after taking
    // away the number and the veil, and the layer's own visibility stays as the mode set it.
    if (numImage) {
        numImage->removeFromParent();
        numImage = nullptr;
    }
    maskImg->set_visible(false);
    if (value <= 0) {
        return;
    }
    numImage = GameConfig::assetLoader->bitmapNumber(std::to_string(value));
    if (!numImage) {
        return;
    }
    numLayer->set_visible(true);
    maskImg->set_visible(true);
    numLayer->addChild(numImage);
    // Centres the number on the tile: an image 40 by 60 goes to x = 40 and y = 60.
    numImage->moveTo((WIDTH - numImage->get_width()) / 2, (HEIGHT - numImage->get_height()) / 2);
}

void EarthRucksackItem::showModeLayer(bool value) {
    // Tools are passed over because their number layer carries the stamina veil from drawTool().
    // For items and cards the veil stays hidden until setNum() shows it with a number.
    if (data && (data->itemType == ItemType::Item || data->itemType == ItemType::Card)) {
        numLayer->set_visible(value);
        maskImg->set_visible(false);
    }
}

void EarthRucksackItem::set_dumpMode(bool value) {
    showModeLayer(value);
    dumpMode = value;
}

void EarthRucksackItem::set_deliveryMode(bool value) {
    showModeLayer(value);
    deliveryMode = value;
}

void EarthRucksackItem::set_coaxMode(bool value) {
    showModeLayer(value);
    coaxMode = value;
}

void EarthRucksackItem::onClick() {
    // An empty slot answers with the cancel sound only while marking; otherwise the tap passes
    // silently.
    if (!data || !page) {
        if (dumpMode || deliveryMode) {
            GameConfig::soundManager->seRequest(SeKind::Cancel);
        }
        return;
    }
    // Dump mode is tested before delivery mode and so wins if both are on.
    if (dumpMode) {
        toggleDump();
    } else if (deliveryMode) {
        toggleDelivery();
    } else if (data->itemType == ItemType::Tool) {
        useTool();
    } else {
        PageManager::earthRucksackDetail->setData(data, friendFlag, coaxMode);
        MainView::instance->overlaySubPage(PageManager::earthRucksackDetail);
    }
}

void EarthRucksackItem::toggleDump() {
    EarthRucksack& rucksack = *PageManager::earthRucksack;
    // Unmarking is tested before the limit, so a marked tile can still be released when the
    // selection is full. At a `dumpCount` of 9 another tile is accepted; at 10 it is refused with
    // the cancel sound.
    if (isDump) {
        rucksack.removeDump(this);
        setNum(0);
        isDump = false;
    } else if (rucksack.dumpCount < DUMP_LIMIT) {
        setNum(rucksack.addDump(this));
        isDump = true;
        GameConfig::soundManager->seRequest(SeKind::Stamp);
    } else {
        GameConfig::soundManager->seRequest(SeKind::Cancel);
    }
}

void EarthRucksackItem::toggleDelivery() {
    EarthRucksack& rucksack = *PageManager::earthRucksack;
    // Works as toggleDump() does, but on the delivery selection with its limit of three.
    if (isDelivery) {
        rucksack.removeDelivery(this);
        setNum(0);
        isDelivery = false;
    } else if (rucksack.deliveryCount < DELIVERY_LIMIT) {
        setNum(rucksack.addDelivery(this));
        isDelivery = true;
        GameConfig::soundManager->seRequest(SeKind::Stamp);
    } else {
        GameConfig::soundManager->seRequest(SeKind::Cancel);
    }
}

void EarthRucksackItem::useTool() {
    if (isDrink() && isStaminaFull()) {
        return;
    }
    PageManager::itemDetail->useTool(data, true);
}

bool EarthRucksackItem::isDrink() const {
    return data && (data->id == GameConfig::TOOL_KAIHUKUA || data->id == GameConfig::TOOL_KAIHUKUB);
}

bool EarthRucksackItem::isStaminaFull() const {
    // Stamina above the maximum counts as full too: 105 of 100 blocks the drinks.
    return PageManager::basic->energy >= PageManager::basic->energyMax;
}

void EarthRucksackItem::dispose() {
    // This must run before `idText` is disposed of, since clearData() still writes to it.
    clearData();
    if (frame) {
        frame->removeFromParent();
        frame = nullptr;
    }
    idText->dispose();
    // The layers hang in the page's layers rather than under the tile, so each has to be detached
    // here.
    for (const Ref<Sprite>& layer : {iconLayer, textLayer, imageLayer, numLayer}) {
        layer->removeFromParent();
    }
}

} // namespace game
