#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The scroll bar of the debug log. While its thumb is dragged it calls back with the line to scroll to.
class SimpleScrollBar : public Sprite {
public:
    SimpleScrollBar(Sprite* parent, double x, double y, const Callback<void(int)>& onScroll);

    /// Takes the largest and the present scroll line.
    void setData(int max, int line);

private:
    void onThumbTouch(TouchEvent& event);

    Callback<void(int)> callBack;
    Ref<Sprite> thumb;
    int maxNum = 100;
};

} // namespace game
