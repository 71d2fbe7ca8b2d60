/*
 * Gives each toggle button a handler that knows its index, so that a press moves the selection
 * there and then reports the index to the owner.
 */
#include "game/component/button/RadioButtonSet.h"

namespace game {

RadioButtonSet::RadioButtonSet(Sprite* /*parentObj*/, double x, double y, const Callback<void(int)>& onSelect)
    : callBack(onSelect) {
    moveTo(x, y);
}

void RadioButtonSet::setItem(std::vector<Ref<ToggleButton>> items) {
    buttons = std::move(items);
    for (int id = 0; id < std::ssize(buttons); ++id) {
        buttons[id]->set_callBack(bind(this, [this, id] { onPress(id); }));
    }
}

// An id outside the list, such as -1, deselects every button.
void RadioButtonSet::selected(int id) {
    selectId = id;
    for (int index = 0; index < std::ssize(buttons); ++index) {
        buttons[index]->set_isSelected(index == id);
    }
}

void RadioButtonSet::onPress(int id) {
    // Selecting comes first, so the callback already sees the new `selectId`.
    selected(id);
    callBack(id);
}

} // namespace game
