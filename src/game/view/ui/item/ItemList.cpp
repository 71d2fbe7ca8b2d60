/*
 * Fills the item box's four tabs from the player's records and updates them after sales. loadPage
 * pauses the field and asks the server for the box; the answer goes through setListItem, which
 * builds one list of rows per tab. One scroll panel serves every tab: changeTab and showRows swap
 * its rows, and position remembers where each tab was scrolled. onSelect opens the detail page
 * over the list, and reDrawRecord trims the rows later. nowTubId is the index for both the lists
 * and position, so it has to be set before showRows runs.
 */
#include "game/view/ui/item/ItemList.h"

#include "game/component/CommonPage.h"
#include "game/component/tab/TabBar.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/item/ItemDetail.h"
#include "game/view/ui/item/ItemListItem.h"

namespace game {

namespace {

constexpr double TAB_Y = 266;
constexpr double FRAME_Y = 312;
constexpr double FRAME_HEIGHT = 690;
constexpr double PANEL_Y = 328;

} // namespace

void ItemList::init() {
    PageSubBase::init();
    set_alpha(0);
    CommonPage::addTitle(this, "ItemBoxTopLabelTitle");
    CommonPage::addFrame(this, FRAME_Y, FRAME_HEIGHT);
    tabBar = make<TabBar>(this, 45, TAB_Y, bind(this, &ItemList::changeTab));
    // The order must match TAB_RECIPE to TAB_TOOL, since the tab number selects the rows. Each tab
    // is 150 wide with a gap of 6, so the starts are 0, 156, 312 and 468.
    tabBar->setItem({{0, 150, "ShopTopTabBtRecipe"},
                     {156, 150, "ShopTopTabBtItem"},
                     {312, 150, "ShopTopTabBtCard"},
                     {468, 150, "ShopTopTabBtTool"}});
    tabBar->selected(TAB_RECIPE);
    CommonPage::addBackButton(this, bind(this, &ItemList::onClosePage));
    scrollPanel = make<ListScrollPanel>(this, 20, PANEL_Y, 680, 655);
}

void ItemList::loadPage(bool relord) {
    PageSubBase::loadPage(relord);
    GameConfig::gameLogic->pauseField(true);
    if (!initFlag) {
        init();
    }
    GameConfig::transmission->homeServiceGetPlayerItemBox(bind(this, &ItemList::onHomeServiceGetPlayerItemBoxResult));
}

bool ItemList::onHomeServiceGetPlayerItemBoxResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    GameConfig::userData->setItemDatas(answer);
    setListItem(GameConfig::userData->itemDatas);
    PageManager::waitWindow->wait(false);
    return true;
}

std::vector<Ref<ItemListItem>>& ItemList::platesOf(int tab) {
    switch (tab) {
    case TAB_ITEM:
        return itemPlates;
    case TAB_CARD:
        return cardPlates;
    case TAB_TOOL:
        return toolPlates;
    default:
        return recipePlates;
    }
}

void ItemList::releaseRows(std::vector<Ref<ItemListItem>>& rows) {
    for (const Ref<ItemListItem>& row : rows) {
        row->dispose();
    }
    rows.clear();
}

void ItemList::setListItem(const std::vector<Ref<BaseData>>& datas) {
    scrollPanel->deleteItem();
    for (int tab = TAB_RECIPE; tab <= TAB_TOOL; ++tab) {
        releaseRows(platesOf(tab));
    }
    const auto addRow = [this](std::vector<Ref<ItemListItem>>& rows, const Ref<BaseData>& record, int star) {
        auto row = make<ItemListItem>(record);
        row->list = this;
        row->setObject(record, star);
        rows.push_back(row);
    };
    for (const Ref<BaseData>& record : datas) {
        switch (record->itemType) {
        case ItemType::Item:
            // Each grade held gets its own row on the same record: counts of 3 normal and 1 star
            // give two rows, and 0 and 0 none.
            if (record->num[BaseData::NORMAL] > 0) {
                addRow(itemPlates, record, BaseData::NORMAL);
            }
            if (record->num[BaseData::STAR] > 0) {
                addRow(itemPlates, record, BaseData::STAR);
            }
            break;
        case ItemType::Recipe:
            addRow(recipePlates, record, BaseData::NORMAL);
            break;
        case ItemType::Card:
            if (record->num[BaseData::NORMAL] > 0) {
                addRow(cardPlates, record, BaseData::NORMAL);
            }
            break;
        case ItemType::Tool:
            // The second drink's record counts the first one in, so the first has no row of its own.
            if (record->num[BaseData::NORMAL] > 0 && record->id != GameConfig::TOOL_KAIHUKUA) {
                addRow(toolPlates, record, BaseData::NORMAL);
            }
            break;
        default:
            break;
        }
    }
    // Shown anew even when it is the tab already open, since its rows are new.
    const int tab = nowTubId;
    // With -1, changeTab skips saving the scroll position, which would otherwise overwrite the
    // remembered one with that of a panel just emptied.
    nowTubId = -1;
    changeTab(tab);
    tabBar->selected(tab);
}

void ItemList::changeTab(int selectId) {
    // A tab call that arrives before init has made the panel is ignored.
    if (!scrollPanel) {
        return;
    }
    if (nowTubId >= 0) {
        position.at(nowTubId) = scrollPanel->get_position();
    }
    nowTubId = selectId;
    showRows(platesOf(nowTubId));
}

void ItemList::showRows(const std::vector<Ref<ItemListItem>>& rows) {
    scrollPanel->init();
    scrollPanel->deleteItem();
    for (int index = 0; index < std::ssize(rows); ++index) {
        scrollPanel->setItem(index, rows[index]);
    }
    scrollPanel->validate(rows);
    scrollPanel->fastOpen();
    scrollPanel->set_position(position.at(nowTubId));
}

void ItemList::onSelect(ItemListItem* item) {
    position.at(nowTubId) = scrollPanel->get_position();
    scrollPanel->onSelect(item);
    // The Ref keeps the row alive while the page changes, as the caller hands over a bare pointer.
    const Ref<ItemListItem> chosen = item;
    overlaySubPage(PageManager::itemDetail);
    PageManager::itemDetail->setData(chosen->data, chosen->star);
}

void ItemList::selectClear() {
    // ItemDetail calls this for tools used from the rucksack too, when this page may not have been
    // built yet.
    if (scrollPanel) {
        scrollPanel->clearSelectList();
    }
}

void ItemList::reDraw(ItemListItem* item) {
    reDrawRecord(item->data->id);
}

void ItemList::reDrawRecord(int soldId) {
    if (!scrollPanel) {
        return;
    }
    // Only items are sold. A material sold from the recipe tab still changes the item tab, which is not shown.
    const int tab = nowTubId == TAB_RECIPE ? TAB_ITEM : nowTubId;
    // A reference, so that assigning kept at the end replaces the tab's own list. Every row is
    // checked for being empty, but only those of the given id are redrawn.
    std::vector<Ref<ItemListItem>>& rows = platesOf(tab);
    std::vector<Ref<ItemListItem>> kept;
    for (const Ref<ItemListItem>& row : rows) {
        // A row stays while its record holds a piece of either grade, even one of the other grade.
        const auto& num = row->data->num;
        if (num[BaseData::NORMAL] > 0 || num[BaseData::STAR] > 0) {
            if (row->data->id == soldId) {
                row->reDraw();
            }
            kept.push_back(row);
        } else {
            row->dispose();
        }
    }
    rows = kept;
    // A hidden tab needs no drawing now; changeTab shows its trimmed list when it is opened.
    if (tab == nowTubId) {
        showRows(rows);
    }
}

void ItemList::onClosePage() {
    changeSubPage(PageManager::subBlank);
}

void ItemList::pageEnd() {
    if (scrollPanel) {
        position.at(nowTubId) = scrollPanel->get_position();
        scrollPanel->clearItems();
        // Only the open tab has rows in the panel, so only its list is emptied here. The others
        // stay until setListItem releases them on the next answer.
        platesOf(nowTubId).clear();
    }
    // Ends the pause begun in loadPage.
    GameConfig::gameLogic->pauseField(false);
}

void ItemList::startOpenTransition() {
    if (scrollPanel) {
        scrollPanel->fastOpen();
    }
    PageSubBase::startOpenTransition();
}

} // namespace game
