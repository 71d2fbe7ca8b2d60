#pragma once

#include "game/component/button/SimpleButton.h"

namespace game {

/// A small modal dialog inside a page: a frame, room for content and an OK button. While it is open the page's
/// dimming quad shows and the enemies on the field stand still.
class DialogBase : public Sprite {
public:
    static constexpr double WIDTH = 600;
    static constexpr double HEIGHT = 384;
    static constexpr double BUTTON_Y = 272;

    DialogBase(Sprite* parentObject, double x, double y, const Callback<>& onDone, const Ref<Quad>& board);

    virtual void open();
    /// Leaves the dimming quad as it is.
    virtual void close();
    /// Hides the dimming quad, closes, and calls back.
    virtual void onOk();

    /// Belongs to the page, and is shared by all its dialogs.
    Ref<Quad> blackBoard;
    Ref<SlicedImage> frame;
    Ref<Sprite> container;
    Ref<SimpleButton> okBt;
    Callback<> callBack;
    bool isOpen = false;
};

} // namespace game
