/*
 * Keeps a scrolling list of player rows whose kind the subclass decides through makeRow and
 * fillRow. The vector of plates records what is shown: filling and deleting both rebuild it, then
 * showRows passes it to the scroll panel. Building is put off until the panel is first opened or
 * filled.
 */
#include "game/view/ui/myhome/FriendPanel.h"

#include "game/view/ui/common/ListScrollPanel.h"

namespace game {

namespace {

constexpr int ROW_PITCH = 150;

} // namespace

void FriendPanel::init() {
    Page::init();
    set_touchable(true);
    scrollPanel = make<ListScrollPanel>(this, PANEL_X, PANEL_Y, PANEL_WIDTH, height);
    scrollPanel->itemHeightPitch = ROW_PITCH;
}

void FriendPanel::open() {
    if (!initFlag) {
        init();
    }
    scrollPanel->init();
}

void FriendPanel::setData(const std::vector<Ref<FriendData>>& list) {
    open();
    scrollPanel->init();
    scrollPanel->deleteItem();
    // Old rows are reused by index: with five before and three players now, rows 0 to 2 are
    // refilled and the last two are left for the disposal check below.
    const std::vector<Ref<ListItemBase>> previous = std::exchange(plates, {});
    for (int index = 0; index < static_cast<int>(list.size()); ++index) {
        Ref<ListItemBase> row = index < static_cast<int>(previous.size()) ? previous[index] : makeRow();
        fillRow(*row, list[index], index);
        scrollPanel->setItem(index, row);
        plates.push_back(row);
    }
    // Rows that the new fill has not placed again go.
    for (const Ref<ListItemBase>& row : previous) {
        if (row->textSp->get_parent() == nullptr) {
            row->dispose();
        }
    }
    showRows();
}

void FriendPanel::deleteData(const ListItemBase* row) {
    scrollPanel->deleteItem();
    std::vector<Ref<ListItemBase>> kept;
    for (const Ref<ListItemBase>& plate : plates) {
        if (plate.get() == row) {
            plate->dispose();
            continue;
        }
        // The count kept so far is the new index, which closes the gap: without row 1 of four,
        // rows 2 and 3 become 1 and 2.
        scrollPanel->setItem(static_cast<int>(kept.size()), plate);
        kept.push_back(plate);
    }
    plates = std::move(kept);
    showRows();
}

void FriendPanel::showRows() {
    scrollPanel->plates = plates;
    scrollPanel->differenceDispose();
    scrollPanel->validate(plates);
    scrollPanel->fastOpen();
}

void FriendPanel::close() {
    if (initFlag) {
        scrollPanel->clearItems();
    }
    // Emptied so that the next fill makes new rows instead of reusing freed ones.
    plates.clear();
}

} // namespace game
