/*
 * Builds a row of toggle buttons whose index in `buttons` is their tab id, and keeps one of them
 * in front. A touch goes through `onTab` to `selected`, and then to the callback if the tab is a
 * new one.
 */
#include "game/component/tab/TabBar.h"

#include "game/component/PartsManager.h"

namespace game {

TabBar::TabBar(Sprite* parentObj, double x, double y, const Callback<void(int)>& onChange) : callBack(onChange) {
    PartsManager::place(parentObj, this, x, y);
}

void TabBar::setItem(const std::vector<TabObject>& items) {
    removeChildren();
    buttons.clear();
    for (const TabObject& item : items) {
        // The size before the push is the new tab's index, so ids run from 0 in the order of
        // `items`.
        const int id = static_cast<int>(buttons.size());
        buttons.push_back(make<ToggleButton>(this, item.x, 0, item.str, "CommonTabBlue150x46",
                                             bind(this, [this, id] { onTab(id); })));
    }
}

void TabBar::selected(int id) {
    selectId = nowSelect = id;
    // Neighbours overlap: each tab lies over the one to its right, and the chosen one over all.
    for (int index = static_cast<int>(buttons.size()) - 1; index >= 0; --index) {
        buttons[index]->set_isSelected(index == id);
        addChild(buttons[index]);
    }
    // With three tabs and `id` 1, the loop adds 2, 1, 0 and this line lifts 1, giving 2, 0, 1 from
    // back to front. An `id` outside the row throws here.
    addChild(buttons.at(id));
}

void TabBar::tabEnable(int id, bool isEnable) {
    buttons.at(id)->set_isEnabled(isEnable);
}

void TabBar::onTab(int id) {
    // Compared first, because `selected` overwrites `nowSelect`.
    const bool isNew = id != nowSelect;
    selected(id);
    if (isNew) {
        callBack(id);
    }
}

} // namespace game
