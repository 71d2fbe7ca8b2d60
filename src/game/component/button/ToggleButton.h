#pragma once

#include "game/component/button/PictureButton.h"

namespace game {

/// A button with a selected look, which its owner switches. It calls back as the finger goes down.
class ToggleButton : public PictureButton {
public:
    using Handler = Callback<void(ToggleButton*)>;

    ToggleButton(Sprite* parentObj, double x, double y, std::string_view icon, std::string_view back,
                 const Handler& onPress = nullptr);

    void set_callBack(const Handler& value) { callBack = value; }

private:
    void onTouch(TouchEvent& event);

    Handler callBack;
};

} // namespace game
