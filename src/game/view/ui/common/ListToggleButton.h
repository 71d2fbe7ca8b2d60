#pragma once

#include "game/view/ui/common/FrameObject.h"
#include "platform/controls/Button.h"

namespace game {

/// The frame of a list row as a button. It keeps the pressed look while its owner has it selected.
class ListToggleButton : public Button {
public:
    ListToggleButton(Sprite* parent, double width, double height, const FrameObject& frame = {},
                     const Listener& onTap = nullptr);

    /// One look of the frame, at (0, 0) and in no parent.
    static Ref<SlicedImage> image(double width, double height, std::string_view suffix, const FrameObject& frame);

    Listener callBack;

private:
    void onTriggered(Event& event) { callBack(event); }
};

} // namespace game
