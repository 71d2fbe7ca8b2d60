#pragma once

#include "game/component/button/PictureButton.h"

namespace game {

/// An icon on a background. Either name may be empty.
class SimpleButton : public PictureButton {
public:
    SimpleButton(Sprite* parentObj, double x, double y, std::string_view iconName, std::string_view back,
                 const Listener& onTap, bool visible = true);

    std::string icon;
    Listener callBack;
    /// Mutes `callBack`; other listeners of `Event::TRIGGERED` still run.
    bool switchCallBack = false;

private:
    void onTriggered(Event& event);
};

} // namespace game
