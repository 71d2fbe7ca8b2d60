/*
 * Turns a service answer about one node into a heading and a scrolling list of rows. setData()
 * takes the first list that the answer carries, entriesOf() joins its ids with the master's
 * records and the player's own counts, and setListItem() makes one row for each resulting entry.
 */
#include "game/view/ui/earth/gridInfo/EarthGridInfoPage.h"

#include "game/component/PartsManager.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/ServiceResult.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/earth/gridInfo/EarthGridInfoListItem.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"

#include <functional>

namespace game {

namespace {

constexpr double WIDTH = 670;

/// Clones of the master's records for the rows, with the counts that the player holds at home.
template <class Record>
std::vector<Ref<BaseData>> entriesOf(const Value& rows, const IdMap<Record>& master,
                                     const std::function<void(BaseData&, const Value&)>& extra = nullptr) {
    std::vector<Ref<BaseData>> entries;
    for (const Value& row : rows.items()) {
        const Ref<Record> record = master.get(row["id"].toInt());
        // An id that the master does not know gives no row, so the result can be shorter than the
        // answer's list.
        if (!record) {
            continue;
        }
        // The count and the recipe status are written to a clone, because writing them to the
        // record would change the shared master.
        const Ref<BaseData> entry = record->clone();
        const Ref<BaseData> held = GameConfig::userData->itemMap.get(entry->id);
        entry->num = held ? held->num : ByGrade{};
        if (extra) {
            extra(*entry, row);
        }
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

EarthGridInfoPage::EarthGridInfoPage(Sprite* parent, double x, double y) : Page("EarthGridInfoPage") {
    PartsManager::place(parent, this, x, y);
    init();
    info = PartsManager::addTextBox(this, 0, 20, WIDTH, 44, 36);
    scrollPanel = make<ListScrollPanel>(this, 0, 74, static_cast<int>(WIDTH), 640);
}

void EarthGridInfoPage::setData(const ServiceResult& answer) {
    const MasterManager& master = *GameConfig::master;
    const Value& recipes = answer["shopList"]["recipeList"];
    std::optional<std::vector<Ref<BaseData>>> entries;
    // The order of the tests decides: an answer with both an item list and a card list shows only
    // the items. A list that is present but empty still gets its heading.
    if (!answer["itemList"].isNone()) {
        info->set_text("このマスで入手できるアイテム");
        entries = entriesOf(answer["itemList"], master.itemMaster.map);
    } else if (!answer["cardList"].isNone()) {
        info->set_text("このマスで入手できるカード");
        entries = entriesOf(answer["cardList"], master.cardMaster.map);
    } else if (!recipes.isNone()) {
        info->set_text("このマスで入手できるレシピ");
        // The cast relies on this callback being passed only together with the recipe master's
        // map.
        entries = entriesOf(recipes, master.recipeMaster.map, [](BaseData& entry, const Value& row) {
            static_cast<RecipeData&>(entry).status = recipeStatusFromCode(row["status"].toInt());
        });
    }
    // A node that yields nothing shows nothing, rather than the list of the node before.
    if (!entries) {
        info->set_text("");
    }
    // The width depends on the text, so this comes after set_text(): a heading 400 wide goes to x
    // = 135.
    info->set_x((WIDTH - info->get_width()) / 2);
    setListItem(entries.value_or(std::vector<Ref<BaseData>>{}));
}

void EarthGridInfoPage::setListItem(const std::vector<Ref<BaseData>>& entries) {
    const bool masking = GameConfig::tutorial->step < TutorialStep::EARTH_GRID_INFO;
    // The callback holds `entries` and `masking` by reference, so it must not be kept for use
    // after this method returns.
    scrollPanel->fill(entries.size(), [&](int index) {
        const auto row = make<EarthGridInfoListItem>();
        row->list = this;
        row->setObject(entries[index]);
        if (masking && entries[index]->name != Tutorial::SEARCH_ITEM_NAME) {
            row->set_isTutorial(true);
        }
        return row;
    });
    scrollPanel->fastOpen();
}

void EarthGridInfoPage::clearItems() {
    scrollPanel->clearItems();
}

} // namespace game
