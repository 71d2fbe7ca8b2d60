/*
 * Shows the marked tiles in an overlay by moving their own icon, text and image layers into three
 * layers of the overlay. A subclass calls build once, since it appends to the slot lists, and
 * setData then fills the slots. After that the tiles either go back to their pages through
 * giveBack, when the player cancels, or finishAnswer clears the selection and has the rucksack
 * reloaded.
 */
#include "game/view/ui/earth/rucksack/EarthTileConfirm.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/core/GameLogic.h"
#include "game/model/transmission/ServiceResult.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/earth/EarthRucksack.h"
#include "game/view/ui/earth/rucksack/EarthRucksackItem.h"
#include "game/view/ui/earth/rucksack/EarthRucksackPage.h"
#include "platform/display/Image.h"

namespace game {

void EarthTileConfirm::build(const Layout& layout) {
    PageSubBase::init();
    PartsManager::add9ScaleFrame(this, 25, layout.frameY, 670, layout.frameHeight, "CommonFrameRed");
    for (int slot = 0; slot < layout.slots; ++slot) {
        // Slots run from left to right and then down: the quotient is the row and the remainder
        // the column, both counted from zero.
        const int row = slot / EarthRucksackPage::COLUMNS;
        const Point place{layout.slotsX + (slot % EarthRucksackPage::COLUMNS) * EarthRucksackPage::PITCH_X,
                          layout.slotsY + row * EarthRucksackPage::PITCH_Y};
        slotPlaces.push_back(place);
        slotFrames.push_back(PartsManager::addImage(this, place.x, place.y, "CommonBtBlue120x180_n", false));
    }
    iconLayer = PartsManager::addSprite(this, 0, 0);
    textLayer = PartsManager::addSprite(this, 0, 0);
    imageLayer = PartsManager::addSprite(this, 0, 0);
    make<SimpleButton>(this, 60, layout.buttonY, "CommonBtCancel", "CommonBtRed150x72",
                       bind(this, &EarthTileConfirm::onCancel));
    make<SimpleButton>(this, 510, layout.buttonY, "CommonBtOk", "CommonBtGreen150x72", bind(this, [this] { onOk(); }));
}

void EarthTileConfirm::setData(const std::vector<Ref<EarthRucksackItem>>& tiles) {
    // Kept whole, even past the last slot, since giveBack goes by this list and not by what is on
    // show.
    marked() = tiles;
    iconLayer->removeChildren();
    textLayer->removeChildren();
    imageLayer->removeChildren();
    for (size_t slot = 0; slot < slotFrames.size(); ++slot) {
        const bool filled = slot < tiles.size();
        slotFrames[slot]->set_visible(filled);
        if (!filled) {
            continue;
        }
        const EarthRucksackItem& tile = *tiles[slot];
        const Point place = slotPlaces[slot];
        PartsManager::place(iconLayer, tile.iconLayer, place.x, place.y);
        PartsManager::place(textLayer, tile.textLayer, place.x, place.y);
        PartsManager::place(imageLayer, tile.imageLayer, place.x, place.y);
    }
}

void EarthTileConfirm::giveBack() {
    for (const auto& tile : marked()) {
        // A tile whose page no longer exists has nowhere to return to and is passed over.
        const Ref<EarthRucksackPage> page = tile->page.lock();
        if (!page) {
            continue;
        }
        // The tile's x and y still hold its place on the page, because setData moves only the
        // layers.
        PartsManager::place(page->iconLayer, tile->iconLayer, tile->x, tile->y);
        PartsManager::place(page->textLayer, tile->textLayer, tile->x, tile->y);
        PartsManager::place(page->imageLayer, tile->imageLayer, tile->x, tile->y);
    }
}

void EarthTileConfirm::onCancel() {
    closeSubPage();
    giveBack();
}

bool EarthTileConfirm::finishAnswer(const ServiceResult& answer) {
    // A failed answer closes and reloads nothing here, and the marks stay as they were.
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    PageManager::earthRucksack->clearSelect();
    PageManager::earthRucksack->loadData(true);
    closeSubPage();
    PageManager::waitWindow->wait(false);
    return true;
}

} // namespace game
