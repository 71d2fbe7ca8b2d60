#pragma once

#include "game/Prelude.h"
#include "platform/controls/Slider.h"

namespace game {

/// A slider from 0 to 100 with a filled bar. It calls back on every change, and once while it is being built.
class OptionSlider : public Sprite {
public:
    OptionSlider(Sprite* parentObj, double x, double y, double width, const Callback<void(double)>& onChange,
                 double value);

    void setValue(double value) { slider->set_value(value); }

    /// Sends `Slider::END_INTERACTION` when the finger lets go.
    Ref<Slider> slider;
    /// The filled part.
    Ref<SlicedImage> bar;

private:
    void onValueChange();

    double maxWidth;
    Callback<void(double)> callBack;
    Ref<SlicedImage> barBack;
};

} // namespace game
