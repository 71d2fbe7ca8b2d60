/*
 * Lists the recipes a town offers and leads from a row to the purchase overlay. loadPage joins the
 * game logic's shop list with the recipe master, setListItem puts the result into the rows, and a
 * tapped row comes back through onSelect, which fills the detail page and lays it over this one.
 * Enemies on the field are paused from loadPage until pageEnd.
 */
#include "game/view/ui/earth/EarthShop.h"

#include "game/component/CommonPage.h"
#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/tab/TabBar.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/RecipeData.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/earth/EarthShopDetail.h"
#include "game/view/ui/earth/EarthShopListItem.h"
#include "game/view/ui/earth/EarthTop.h"

namespace game {

namespace {

constexpr double TAB_Y = 275;
constexpr double FRAME_Y = 321;
constexpr double FRAME_HEIGHT = 824;

} // namespace

void EarthShop::init() {
    PageSubBase::init();
    CommonPage::addTitle(this, "EarthBuyLabelTitle");
    CommonPage::addLine(this);
    tabBar = make<TabBar>(this, CommonPage::LEFT, TAB_Y, Callback<void(int)>(bind(this, &EarthShop::changeTab)));
    tabBar->setItem({{0, 150, "ShopTopTabBtRecipe"}});
    tabBar->selected(0);
    PartsManager::add9ScaleFrame(this, CommonPage::LEFT, FRAME_Y, CommonPage::WIDTH, FRAME_HEIGHT, "CommonFrameBlue");
    listPanel = make<ListScrollPanel>(this, CommonPage::LEFT - 25, FRAME_Y + 8, 670, FRAME_HEIGHT - 16, 1);
    CommonPage::addLine(this, CommonPage::BOTTOM_LINE_Y);
    backBt = make<SimpleButton>(this, CommonPage::LEFT, CommonPage::BUTTON_Y, "CommonBtGoBack", "CommonBtBlue150x72",
                                bind(this, &EarthShop::onClosePage));
}

void EarthShop::loadPage(bool /*relord*/) {
    GameConfig::fieldMap->enemyPause(true);
    if (!initFlag) {
        init();
    }
    // Read before the rows are refilled: with rows present this is a reload in place, as after a
    // purchase, and the live position counts; otherwise the one saved by pageEnd does.
    const double position = listPanel->plates.empty() ? listPosition : listPanel->get_position();

    entries.clear();
    for (const Value& row : GameConfig::gameLogic->getShopList()["recipeList"].items()) {
        const auto master = GameConfig::master->recipeMaster.map.get(row["id"].toLeadingInt());
        if (!master) {
            continue;
        }
        // A copy, so that the count and status set here don't alter the shared master record.
        auto entry = master->cloneAs<RecipeData>();
        entry->num = {1, 0};
        entry->status = recipeStatusFromCode(row["status"].toLeadingInt());
        entries.push_back(entry);
    }
    // Ids unknown to the master were skipped above, so the list is also empty when none of the
    // offered ids is known.
    if (entries.empty() && GameConfig::gameLogic->playerNowNode) {
        GameConfig::fieldMap->changeStarTown(GameConfig::gameLogic->playerNowNode->id);
    }
    setListItem(entries);
    listPanel->set_position(position);
}

void EarthShop::setListItem(const std::vector<Ref<RecipeData>>& list) {
    listPanel->fill(list.size(), [&](int index) {
        // A row that already exists at this index is reused and merely given new data.
        auto row = listPanel->plateAt<EarthShopListItem>(index);
        if (!row) {
            row = make<EarthShopListItem>(*this);
        }
        row->setObject(list[index]);
        return row;
    });
    changeTab(0);
}

void EarthShop::changeTab(int /*index*/) {
    listPanel->fastOpen();
}

void EarthShop::onSelect(EarthShopListItem& row) {
    listPanel->onSelect(&row);
    // The data goes in before the overlay opens; setData also builds the detail page on its first
    // use.
    PageManager::earthShopDetail->setData(row.data);
    overlaySubPage(PageManager::earthShopDetail);
}

void EarthShop::selectClear() {
    if (listPanel) {
        listPanel->clearSelectList();
    }
}

void EarthShop::onClosePage() {
    // Brings back the main buttons that EarthTop::onBuy hid on the way here.
    PageManager::earth->set_mainButtonVisible(true);
    changeSubPage(PageManager::subBlank);
}

void EarthShop::pageEnd() {
    // Saved before the rows are cleared, since the next loadPage falls back on it.
    listPosition = listPanel->get_position();
    listPanel->clearItems();
    GameConfig::fieldMap->enemyPause(false);
}

} // namespace game
