#pragma once

#include "game/component/button/ToggleButton.h"
#include "game/component/tab/TabObject.h"

namespace game {

/// A row of overlapping tabs with the selected one in front. It calls back when a touch changes the selection.
class TabBar : public Sprite {
public:
    TabBar(Sprite* parentObj, double x, double y, const Callback<void(int)>& onChange = nullptr);

    void setItem(const std::vector<TabObject>& items);
    /// Selects without calling back.
    void selected(int id);
    void tabEnable(int id, bool isEnable);

    std::vector<Ref<ToggleButton>> buttons;
    int selectId = 0;
    /// The tab last reported or preset.
    int nowSelect = -1;
    Callback<void(int)> callBack;

private:
    void onTab(int id);
};

} // namespace game
