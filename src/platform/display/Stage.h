#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"

namespace platform {

/// The root of a display tree. It routes fingers, the pointer and frames to the objects in it.
class Stage : public Sprite {
public:
    Stage(double width, double height) : area(0, 0, width, height) {}

    double get_stageWidth() const { return area.width; }
    double get_stageHeight() const { return area.height; }
    /// What shows behind everything.
    Color get_color() const { return background; }
    void set_color(Color value) { background = value; }

    /// Returns false, and does not follow the finger, when it hits nothing.
    bool beginTouch(int id, Point point);
    /// These two do nothing for a finger that is not followed.
    void moveTouch(int id, Point point);
    void endTouch(int id, Point point);
    /// Ends every touch without triggering what it pressed.
    void cancelTouches();
    /// Where the pointer rests; none when it is elsewhere. Returns whether it is over something.
    bool hover(std::optional<Point> point);

    /// Sends `Event::ENTER_FRAME` to the objects on this stage that listen for it.
    void enterFrame();
    void watchFrames(DisplayObject* object);

private:
    void update(int id, TouchPhase phase, Point point);

    Rectangle area;
    Color background = 0x000000;
    std::vector<Touch> touches;
    std::vector<Ref<DisplayObject>> hovered;
    std::vector<Weak<DisplayObject>> frameWatchers;
};

} // namespace platform
