/*
 * Fills two sets of rows, tools and cards, from the master data and shows one set at a time in a
 * shared scroll panel. loadPage copies the records and passes them to setListItem, which renews
 * the rows and ends in changeTab to put the current set into the panel. A chosen row opens the
 * purchase dialog, which later calls reDraw and selectClear. nowTubId and position outlive
 * pageEnd, so the list comes back on the same tab and at the same place.
 */
#include "game/view/ui/shop/ShopList.h"

#include "game/component/CommonPage.h"
#include "game/component/tab/TabBar.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/shop/ShopDetail.h"
#include "game/view/ui/shop/ShopListItem.h"
#include "game/view/ui/shop/ShopTop.h"

namespace game {

namespace {

constexpr double TAB_Y = 264;
constexpr double FRAME_Y = 310;
constexpr double FRAME_HEIGHT = 840;
constexpr double PANEL_Y = 318;

} // namespace

void ShopList::init() {
    PageSubBase::init();
    CommonPage::addTitle(this, "EarthBuyLabelTitle");
    CommonPage::addLine(this);
    CommonPage::addFrame(this, FRAME_Y, FRAME_HEIGHT);
    CommonPage::addLine(this, CommonPage::BOTTOM_LINE_Y);
    tabBar = make<TabBar>(this, 45, TAB_Y, bind(this, &ShopList::changeTab));
    tabBar->setItem({{0, 150, "ShopTopTabBtTool"}, {156, 150, "ShopTopTabBtCard"}});
    tabBar->selected(TAB_TOOL);
    CommonPage::addBackButton(this, bind(this, &ShopList::onClosePage));
    scrollPanel = make<ListScrollPanel>(this, 20, PANEL_Y, 680, 824);
}

void ShopList::loadPage(bool relord) {
    PageSubBase::loadPage(relord);
    if (!initFlag) {
        init();
    }
    scrollPanel->init();
    std::vector<Ref<BaseData>> records;
    const MasterManager& master = *GameConfig::master;
    for (const int id : TOOLS) {
        if (const auto tool = master.toolMaster.map.get(id)) {
            // Each row writes a link to itself into its record, so it gets a copy and the master
            // record stays untouched.
            records.push_back(tool->clone());
        }
    }
    for (const auto& card : master.cardMaster.list) {
        records.push_back(card->clone());
    }
    setListItem(records);
}

void ShopList::setListItem(const std::vector<Ref<BaseData>>& records) {
    // Old rows are all marked first; place takes the mark off those it reuses, and the rows still
    // marked afterwards are disposed of.
    for (const auto& row : toolPlates) {
        row->deleteCheck = true;
    }
    for (const auto& row : cardPlates) {
        row->deleteCheck = true;
    }
    std::vector<Ref<ShopListItem>> tools;
    std::vector<Ref<ShopListItem>> cards;
    const auto place = [this](std::vector<Ref<ShopListItem>>& made, const std::vector<Ref<ShopListItem>>& old,
                              const Ref<BaseData>& record) {
        const size_t index = made.size();
        // Rows are reused by position, not by record. With five old rows and three new records,
        // rows 0 to 2 get new contents and rows 3 and 4 go.
        Ref<ShopListItem> row = index < old.size() ? old[index] : make<ShopListItem>(record);
        row->list = this;
        row->setObject(record);
        row->deleteCheck = false;
        made.push_back(row);
    };
    for (const Ref<BaseData>& record : records) {
        if (record->itemType == ItemType::Card) {
            place(cards, cardPlates, record);
        } else if (record->itemType == ItemType::Tool) {
            place(tools, toolPlates, record);
        }
    }
    // Has to run before the lists are replaced, since surplus rows appear only in the old ones.
    for (const auto* rows : {&toolPlates, &cardPlates}) {
        for (const auto& row : *rows) {
            if (row->deleteCheck) {
                row->dispose();
            }
        }
    }
    toolPlates = tools;
    cardPlates = cards;
    const int tab = nowTubId;
    // With no current tab, changeTab skips saving the scroll position. Otherwise the position of
    // the panel that loadPage has just reset would overwrite the remembered one.
    nowTubId = -1;
    changeTab(tab);
    tabBar->selected(tab);
}

void ShopList::changeTab(int index) {
    // The tab bar is built with this callback before the panel exists, so a call in between has
    // nothing to fill.
    if (!scrollPanel) {
        return;
    }
    if (nowTubId >= 0) {
        // Read before the panel is reset, or the place in the tab being left would be lost.
        position.at(nowTubId) = scrollPanel->get_position();
    }
    nowTubId = index;
    const auto& rows = nowTubId == TAB_CARD ? cardPlates : toolPlates;
    scrollPanel->init();
    scrollPanel->deleteItem();
    for (int row = 0; row < std::ssize(rows); ++row) {
        scrollPanel->setItem(row, rows[row]);
    }
    scrollPanel->validate(rows);
    scrollPanel->fastOpen();
    // Comes last, when the rows to scroll over are in the panel.
    scrollPanel->set_position(position.at(nowTubId));
}

void ShopList::reDraw(ItemType kind) {
    for (const auto& row : kind == ItemType::Card ? cardPlates : toolPlates) {
        row->reDraw();
    }
}

void ShopList::selectClear() {
    if (scrollPanel) {
        scrollPanel->clearSelectList();
    }
}

void ShopList::onSelect(ShopListItem* row) {
    scrollPanel->onSelect(row);
    // The dialog's last argument keeps its default of false, so the dialog reports back to this
    // list and not to the laboratory.
    PageManager::shopDetail->setData(row->data, row->star);
    overlaySubPage(PageManager::shopDetail);
}

void ShopList::onClosePage() {
    changeSubPage(PageManager::subBlank);
    PageManager::shop->onBackPage();
}

void ShopList::pageEnd() {
    if (!scrollPanel) {
        return;
    }
    // Saved before the items are cleared. The rows leave the panel before they are disposed of,
    // and the emptied lists make the next loadPage build new ones.
    position.at(nowTubId) = scrollPanel->get_position();
    scrollPanel->clearItems();
    for (const auto* rows : {&toolPlates, &cardPlates}) {
        for (const auto& row : *rows) {
            row->dispose();
        }
    }
    toolPlates.clear();
    cardPlates.clear();
}

void ShopList::startOpenTransition() {
    if (scrollPanel) {
        scrollPanel->fastOpen();
    }
    PageSubBase::startOpenTransition();
}

} // namespace game
