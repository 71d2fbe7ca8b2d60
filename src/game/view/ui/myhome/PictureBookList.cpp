/*
 * Turns the player's item statuses into grid cells, one for each status, and passes a chosen cell
 * on to the picture book's top page. A cell, its status and its grid place share one index, so
 * both passes of `setData` must walk the statuses from 0 upwards.
 */
#include "game/view/ui/myhome/PictureBookList.h"

#include "game/core/GameConfig.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/common/GridScrollPanel.h"
#include "game/view/ui/myhome/PictureBookListItem.h"
#include "game/view/ui/myhome/PictureBookTop.h"

namespace game {

void PictureBookList::setData() {
    if (!initFlag) {
        init();
        set_touchable(true);
        scrollPanel = make<GridScrollPanel>(this, 0, 0, WIDTH, HEIGHT);
    }
    const auto& statuses = GameConfig::userData->status->itemStatusList;
    if (!firstSet) {
        scrollPanel->init();
        for (int index = 0; index < static_cast<int>(statuses.size()); ++index) {
            addCell(index);
        }
        scrollPanel->validate(plates);
        scrollPanel->fastOpen();
        firstSet = true;
        return;
    }
    for (int index = 0; index < static_cast<int>(statuses.size()); ++index) {
        // Indexes beyond the cells already made are new statuses: with 10 cells and 12 statuses,
        // cells 0 to 9 are refreshed and 10 and 11 are added.
        if (index < static_cast<int>(plates.size())) {
            plates[index]->resetData(statuses[index]);
        } else {
            addCell(index);
        }
    }
    scrollPanel->validate(plates);
    scrollPanel->fastOpen();
}

void PictureBookList::addCell(int index) {
    auto cell = make<PictureBookListItem>();
    cell->list = Weak<PictureBookList>(this);
    cell->setData(GameConfig::userData->status->itemStatusList[index]);
    scrollPanel->setItem(index, cell);
    plates.push_back(cell);
}

void PictureBookList::selectItem(PictureBookListItem* item) {
    PageManager::pictureBook->selectItem(item);
}

} // namespace game
