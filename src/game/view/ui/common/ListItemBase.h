#pragma once

#include "game/view/ui/common/ListToggleButton.h"
#include "game/view/ui/common/PanelItem.h"

namespace game {

/// A row of a `ListScrollPanel`: a frame that can be tapped, and layers for what it shows.
class ListItemBase : public PanelItem {
public:
    static constexpr double SLIDE_SECONDS = 0.3;

    ListItemBase(double width, double height, const FrameObject& frame = {});

    /// The frame was tapped.
    virtual void onSelect() {}
    /// Shows the row's record again after it has changed.
    virtual void reDraw() {}

    /// A locked row takes no touches and lies under a veil.
    virtual void set_isTutorial(bool value);
    virtual void set_isSelected(bool value);
    /// Makes the veil anew, for a row that has replaced its frame.
    Ref<SlicedImage> setMaskFrame(double width, double height, const FrameObject& frame);

    /// These slide in from the right and out to the left, then send `PageSubBase::MOVE_IN_COMPLETE` and
    /// `PageSubBase::MOVE_OUT_COMPLETE`.
    void moveIn();
    void moveOut();
    /// Ends any slide and puts the row at `x`.
    void restAt(double x);

    void dispose() override;

    Ref<Sprite> imageSp;
    Ref<ListToggleButton> frameBt;
    Ref<SlicedImage> maskFrame;
    bool isTutorial = false;
    bool isSelected = false;

private:
    void slideTo(double x, std::string_view doneEvent);

    Ref<Tween> slide;
};

} // namespace game
