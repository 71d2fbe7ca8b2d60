#pragma once

#include "game/component/button/PictureButton.h"
#include "platform/display/Sprite.h"

namespace game {

/// Asks which route to take.
class RouteMessageDialog : public Sprite {
public:
    void confirm(int /*mode*/, Point /*point*/ = {}) {}
    void close() {}

    Callback<> leftBtCallback;
    Callback<> rightBtCallback;
    Callback<> confirmBtCallback;
    Callback<> decideBtCallback;
    Callback<> cancelBtCallback;
    Ref<PictureButton> cancelBt = make<PictureButton>();
};

} // namespace game
