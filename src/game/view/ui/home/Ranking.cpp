/*
 * Builds a row of eight plates once and refills them from the server's answers. The constructor
 * hands the plates three shared layers, setData fills or hides the plates by index and remembers
 * the player's own, and rename uses that memory to change one name without a new answer.
 */
#include "game/view/ui/home/Ranking.h"

#include "game/component/PartsManager.h"
#include "game/core/Utility.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/home/RankingPlate.h"
#include "platform/base/Value.h"
#include "platform/controls/ScrollContainer.h"

namespace game {

namespace {

constexpr int PLACES = 8;

RankingObject readEntry(const Value& entry) {
    const int itemNum = entry["itemNum"].toInt();
    // The percentage is taken against the size of the item master: 45 items of 180 give 25.
    const int itemNumAll = static_cast<int>(GameConfig::master->itemMaster.list.size());
    return {
        .rank = entry["rank"].toInt(),
        .name = entry["name"].toText(),
        .complete = Utility::percentage(itemNum, itemNumAll),
        .itemNum = itemNum,
        .itemNumAll = itemNumAll,
        .id = entry["pid"].toInt(),
    };
}

} // namespace

Ranking::Ranking() : scroller(make<ScrollContainer>(586, 127)) {
    PartsManager::addImage(this, 0, 5, "HomeTopRankingSaucer");
    PartsManager::addImage(this, 96, 0, "HomeTopRankingFrame");
    scroller->set_layout({.horizontal = true, .gap = 20, .paddingLeft = 40, .paddingRight = 40});
    scroller->set_scrollsVertically(false);
    PartsManager::place(this, scroller, 107, 12);
    const auto arrows = PartsManager::addSprite(this, 0, 0);
    PartsManager::addImage(arrows, 113, 51, "HomeTopRankingArrowL");
    PartsManager::addImage(arrows, 658, 51, "HomeTopRankingArrowR");

    const auto container = PartsManager::addSprite(scroller->get_content(), 0, 0, true, true);
    // The plates share these layers, so the buttons of the whole row lie under the pictures, and
    // the pictures under the texts.
    const auto buttonLayer = PartsManager::addSprite(container, 0, 0, true, true);
    const auto imageLayer = PartsManager::addSprite(container, 0, 0);
    const auto textLayer = PartsManager::addSprite(container, 0, 0);
    for (int rank = 1; rank <= PLACES; ++rank) {
        plates.push_back(make<RankingPlate>(buttonLayer, imageLayer, textLayer, rank));
    }
}

void Ranking::setData(const Value& answer) {
    minePlate = nullptr;
    const Value& friendRanking = answer["friendRanking"];
    for (int index = 0; index < PLACES && !friendRanking.isNone(); ++index) {
        const auto& plate = plates.at(index);
        const Value& entry = friendRanking[index];
        // With five entries in the answer, plates six to eight are hidden.
        plate->set_visible(!entry.isNone());
        if (entry.isNone()) {
            continue;
        }
        const RankingObject object = readEntry(entry);
        // Matched by id, since the name can change through rename.
        const bool mine = object.id == GameConfig::userData->status->pid;
        plate->setObject(object, mine);
        if (mine) {
            minePlate = plate;
        }
    }
    // The row goes back to first place, however far it had been scrolled.
    scroller->set_horizontalScrollPosition(0);
}

void Ranking::rename(std::string_view pname) {
    if (minePlate) {
        minePlate->setName(pname);
    }
}

} // namespace game
