/*
 * Fills a panel with one rucksack entry in one of three layouts chosen by setData: a received
 * gift, the question whether to coax, or plain details. The widgets are built once, on the first
 * setData, and later calls hide, move and refill them, while the icon parts are made anew for each
 * entry. Both ways out close the sub page: the back handler first clears the selection in the list
 * the entry came from, and the coax handler passes the entry to the friend's page.
 */
#include "game/view/ui/earth/EarthRucksackDetail.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/icon/IconCard.h"
#include "game/component/icon/IconItem.h"
#include "game/component/icon/IconRecipeStatus.h"
#include "game/component/mark/MarkCategory.h"
#include "game/component/text/TextExplanation.h"
#include "game/component/text/TextItemId.h"
#include "game/model/datas/CardData.h"
#include "game/model/datas/ItemData.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/EarthRucksack.h"
#include "game/view/ui/earth/gridInfo/EarthFriendInfoDetail.h"
#include "game/view/ui/earth/rucksack/DropParts.h"
#include "platform/controls/SlicedImage.h"

namespace game {

namespace {

constexpr double WIDTH = 600;
constexpr double SHORT_HEIGHT = 384;
// The extra height makes room for a message line at 274 with the buttons below it at 332; in the
// short frame the OK button itself stands at 272.
constexpr double TALL_HEIGHT = 450;
constexpr Color WHITE = 0xFFFFFF;

// Measures the object's current width, so it has to run after the text is set: a message 400 wide
// lands at x = (600 - 400) / 2 = 100.
void centreAcross(DisplayObject& object, double y) {
    object.moveTo((WIDTH - object.get_width()) / 2, y);
}

} // namespace

void EarthRucksackDetail::init() {
    PageSubBase::init();
    moveTo(60, 448);
    frameLayer = PartsManager::addSprite(this, 0, 0);
    setFrameHeight(SHORT_HEIGHT);
    idText = make<TextItemId>(this, 20, 12);
    idText->textField->size = 36;
    idText->textField->set_color(WHITE);
    itemText = PartsManager::addTextBox(this, 176, 76, 340, 44, 38, WHITE);
    explanationText = make<TextExplanation>(this, 0, 172, WIDTH, 80);
    coaxMessage = PartsManager::addTextBox(this, 0, 274, WIDTH, 44, 40, WHITE, "おねだりしちゃう？", true);
    resultMessage = PartsManager::addTextBox(this, 0, 274, WIDTH, 44, 40, WHITE);
    okBt = make<SimpleButton>(this, 225, 272, "CommonBtOk", "CommonBtGreen150x72",
                              bind(this, &EarthRucksackDetail::onBackPage));
    cancelBt = make<SimpleButton>(this, 52, 332, "CommonBtCancel", "CommonBtRed150x72",
                                  bind(this, &EarthRucksackDetail::onBackPage));
    coaxBt = make<SimpleButton>(this, 399, 332, "EarthBtCoax", "CommonBtGreen150x72",
                                bind(this, &EarthRucksackDetail::onCoax));
}

void EarthRucksackDetail::setFrameHeight(double height) {
    // The frame is replaced, not resized; without emptying the layer the old frame would stay
    // under the new one.
    frameLayer->removeChildren();
    PartsManager::add9ScaleFrame(frameLayer, 0, 0, WIDTH, height, "CommonFrameBlue");
}

void EarthRucksackDetail::setData(const Ref<BaseData>& record, bool friendEntry, bool coaxMode, bool resultMode,
                                  std::string_view friendName) {
    if (!initFlag) {
        init();
    }
    friendFlag = friendEntry;
    // Whatever depends on the mode is hidden first, so each branch below only has to switch on its
    // own parts and nothing of the last mode lingers.
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{coaxMessage.get(), resultMessage.get(), okBt.get(),
                                                                     cancelBt.get(), coaxBt.get()}) {
        part->set_visible(false);
    }
    if (resultMode) {
        setFrameHeight(TALL_HEIGHT);
        resultMessage->set_text(std::string(friendName) + "さんからいただきました！");
        centreAcross(*resultMessage, 274);
        resultMessage->set_visible(true);
        // Two layouts share the OK button, so both place it anew and neither relies on where the
        // other left it.
        okBt->moveTo(225, 332);
        okBt->set_visible(true);
        // What was given is on its way into the rucksack: show it there and on the Earth page's counter.
        PageManager::earthRucksack->loadData();
    } else if (coaxMode) {
        setFrameHeight(TALL_HEIGHT);
        coaxMessage->set_visible(true);
        cancelBt->set_visible(true);
        coaxBt->set_visible(true);
    } else {
        setFrameHeight(SHORT_HEIGHT);
        okBt->moveTo(225, 272);
        okBt->set_visible(true);
    }

    data = record;
    // A card sets only the icon, so an item's category mark and recipe status must be dropped
    // before the new parts are made.
    clearIcons();
    if (data->itemType == ItemType::Card) {
        const auto& card = *data.as<CardData>();
        icon = make<IconCard>(this, 24, 56, card.rare, card.type);
    } else if (const Ref<ItemData> item = data.as<ItemData>()) {
        icon = make<IconItem>(this, 24, 56, item->rare, item->id, true, false);
        category = make<MarkCategory>(this, 136, 84, item->category);
        status = make<IconRecipeStatus>(this, 540, 84, item->recipe);
    }
    idText->setData(data->id);
    itemText->set_text(data->name);
    explanationText->setData(data->explanation, WHITE);
}

void EarthRucksackDetail::clearIcons() {
    dropParts(icon, category, status);
}

void EarthRucksackDetail::onBackPage() {
    if (friendFlag) {
        // The friend's page may be absent, and then only the panel closes.
        if (PageManager::earthFriendInfoDetail) {
            PageManager::earthFriendInfoDetail->clearSelect();
        }
    } else {
        PageManager::earthRucksack->clearSelect();
    }
    closeSubPage();
}

void EarthRucksackDetail::onCoax() {
    if (PageManager::earthFriendInfoDetail) {
        PageManager::earthFriendInfoDetail->doCoax(data);
    }
    closeSubPage();
}

} // namespace game
