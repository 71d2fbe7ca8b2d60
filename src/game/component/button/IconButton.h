#pragma once

#include "game/component/button/PictureButton.h"

namespace game {

/// An icon and a label picture side by side on a background. The label is centred in what the icon leaves of
/// `labelWidth`, and on the icon's height unless `strMarginY` is above 0.
class IconButton : public PictureButton {
public:
    IconButton(Sprite* parentObj, double x, double y, double labelWidth, double iconMargin, std::string_view icon,
               std::string_view str, std::string_view back, const Listener& onTap = nullptr, double strMarginY = 0);

    Listener callBack;

private:
    void onTriggered(Event& event) { callBack(event); }
};

} // namespace game
