#pragma once

#include "game/component/button/SimpleButton.h"
#include "platform/display/Sprite.h"

#include <array>

namespace game {

/// Asks which route to take: no route, one route to confirm, or several to leaf through. The game logic fills its
/// callbacks each time it opens it.
class RouteMessageDialog : public Sprite {
public:
    /// The Earth page builds it into itself; it opens in the first mode, and the page closes it.
    void build(Sprite* parent);
    /// 0 for no route, 1 for one, 2 for more. The point is not used.
    void confirm(int mode, Point point = {});
    void setSize(double width, double height);
    void open();
    void close();

    void onLeft();
    void onRight();
    void onCancel();
    void onDecide();
    void onConfirm();

    Callback<> leftBtCallback;
    Callback<> rightBtCallback;
    Callback<> cancelBtCallback;
    Callback<> decideBtCallback;
    Callback<> confirmBtCallback;
    bool isOpen = false;

    Ref<SlicedImage> frame;
    std::array<Ref<Image>, 3> labels;
    Ref<SimpleButton> leftBt;
    Ref<SimpleButton> rightBt;
    Ref<SimpleButton> cancelBt;
    Ref<SimpleButton> decideBt;
    Ref<SimpleButton> confirmBt;
};

} // namespace game
