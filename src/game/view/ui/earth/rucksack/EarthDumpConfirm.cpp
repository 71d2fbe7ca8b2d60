/*
 * Builds the dialog for throwing marked tiles away and sends the request once the player agrees.
 * onOk() sorts the marked entries into items and cards, since the service takes them as two lists,
 * then gives the tiles back, clears the rucksack's selection and closes.
 */
#include "game/view/ui/earth/rucksack/EarthDumpConfirm.h"

#include "game/component/PartsManager.h"
#include "game/model/datas/BaseData.h"
#include "game/model/transmission/IdList.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/EarthRucksack.h"
#include "game/view/ui/earth/rucksack/EarthRucksackItem.h"

namespace game {

namespace {

constexpr double FRAME_Y = 310;

std::optional<std::string> listText(const std::vector<int>& ids) {
    // With no ids the argument is left out altogether instead of being sent as an empty JSON list.
    // Dumping two cards and no items thus passes nullopt for the items.
    return ids.empty() ? std::nullopt : std::optional(IdList::toJson(ids));
}

} // namespace

void EarthDumpConfirm::init() {
    build({.frameY = FRAME_Y,
           .frameHeight = 660,
           .slotsX = 44,
           .slotsY = FRAME_Y + 34,
           .slots = 10,
           .buttonY = FRAME_Y + 660 - 100});
    PartsManager::addTextBox(this, 0, FRAME_Y + 444, 720, 44, 38, GameConfig::COLOR_DEFAULT,
                             "このアイテムを削除してもよろしいですか？", true);
}

void EarthDumpConfirm::onOk() {
    std::vector<int> items;
    std::vector<int> cards;
    // Whatever is not a card counts as an item here.
    for (const auto& tile : dumpData) {
        (tile->data->itemType == ItemType::Card ? cards : items).push_back(tile->data->id);
    }
    GameConfig::transmission->stageServiceRemoveTrunk(listText(items), listText(cards),
                                                      bind(this, &EarthDumpConfirm::onStageServiceRemoveTrunkResult));
    giveBack();
    PageManager::earthRucksack->clearDump();
    closeSubPage();
}

bool EarthDumpConfirm::onStageServiceRemoveTrunkResult(const ServiceResult& answer) {
    return finishAnswer(answer);
}

} // namespace game
