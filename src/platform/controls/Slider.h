#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class TouchEvent;

/// A horizontal slider over real values. It sends `Event::CHANGE` whenever the value changes, by touch or by code,
/// and `END_INTERACTION` when the finger lets go.
class Slider : public Sprite {
public:
    static constexpr std::string_view END_INTERACTION = "endInteraction";

    /// The track gives the slider its size; the thumb runs along it, centred on its height.
    Slider(const Ref<DisplayObject>& trackFace, const Ref<DisplayObject>& thumbFace, double least, double most);

    double get_value() const { return current; }
    void set_value(double value);

private:
    void onTouch(TouchEvent& event);
    void placeThumb();
    double travel() const;

    Ref<DisplayObject> track;
    Ref<DisplayObject> thumb;
    double minimum;
    double maximum;
    double current;
    /// Where on the thumb the finger holds it.
    double grip = 0;
};

} // namespace platform
