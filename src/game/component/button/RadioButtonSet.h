#pragma once

#include "game/component/button/ToggleButton.h"

namespace game {

/// Keeps one of several toggle buttons selected. The buttons stay where their owner put them.
class RadioButtonSet : public Sprite {
public:
    RadioButtonSet(Sprite* parentObj, double x, double y, const Callback<void(int)>& onSelect = nullptr);

    void setItem(std::vector<Ref<ToggleButton>> items);
    /// Selects without calling back.
    void selected(int id);

    std::vector<Ref<ToggleButton>> buttons;
    int selectId = 0;
    Callback<void(int)> callBack;

private:
    void onPress(int id);
};

} // namespace game
