#pragma once

#include "game/component/button/PictureButton.h"

namespace game {

/// The card-shaped face of a grid cell. It looks like a `ToggleButton` but calls back on a completed tap, so that a
/// drag of the grid does not press it.
class CardToggleButton : public PictureButton {
public:
    CardToggleButton(Sprite* parentObj, double x, double y, std::string_view icon, std::string_view back,
                     const Listener& onTap = nullptr);

    Listener callBack;

private:
    void onTriggered(Event& event) { callBack(event); }
};

} // namespace game
