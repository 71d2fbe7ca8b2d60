#pragma once

#include "platform/display/Sprite.h"

namespace platform {

class TouchEvent;
struct Touch;

/// How a scroll container stacks its items, from the top left.
struct StackLayout {
    bool horizontal = false;
    double gap = 0;
    double paddingLeft = 0;
    double paddingTop = 0;
    double paddingRight = 0;
    double paddingBottom = 0;
};

/// A window onto stacked items that is dragged from anywhere in its box, with inertia and elastic edges. A drag
/// cancels the press under it. An axis scrolls when its content overflows, or always when it has pages.
/// It sends `SCROLL` when its position changes and whenever it lays out different content.
class ScrollContainer : public Sprite {
public:
    static constexpr std::string_view SCROLL = "scroll";

    ScrollContainer(double width, double height);

    /// The parent of the items: add them to it and remove them from it.
    Sprite* get_content() const { return content; }
    void set_layout(const StackLayout& value) { layout = value; }
    /// Lays the items out and measures them now rather than at the next frame. An empty container keeps its position.
    void validate();

    double get_horizontalScrollPosition() const { return across.position; }
    double get_verticalScrollPosition() const { return down.position; }
    /// These stop any motion and stay within the present content.
    void set_horizontalScrollPosition(double value);
    void set_verticalScrollPosition(double value);
    double get_maxHorizontalScrollPosition() const { return across.limit; }
    double get_maxVerticalScrollPosition() const { return down.limit; }

    void set_scrollsHorizontally(bool value) { across.allowed = value; }
    void set_scrollsVertically(bool value) { down.allowed = value; }
    /// A disabled container cannot be dragged, but its items still take touches.
    bool get_isEnabled() const { return enabled; }
    void set_isEnabled(bool value);

    /// The share of its speed that a throw keeps from one millisecond to the next.
    void set_decelerationRate(double value) { deceleration = value; }
    /// How long the way back from beyond an edge takes, in seconds.
    void set_elasticSnapDuration(double value) { elasticSeconds = value; }
    /// Makes a horizontal drag end on a multiple of `pageWidth`, reached in `throwSeconds`.
    void snapToPages(double pageWidth, double throwSeconds);
    void set_snapsToWholePoints(bool value) { wholePoints = value; }
    /// Shows `thumb` as a vertical scroll bar at the right edge, `padding` away from the edges, while there is
    /// something to scroll.
    void setScrollBar(const Ref<DisplayObject>& thumb, double padding);

    void set_width(double value) override;
    void set_height(double value) override;
    std::optional<Rectangle> measure(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point point) override;
    void cancelPress() override;

private:
    /// The position along one axis and what moves it.
    struct Axis {
        bool allowed = true;
        double position = 0;
        double limit = 0;
        double page = 0;
        bool dragging = false;
        double positionAtTouch = 0;
        /// In points a millisecond.
        double velocity = 0;
        /// An eased way to a resting place, while `glideSeconds` is above 0.
        double glideFrom = 0;
        double glideTo = 0;
        double glideSeconds = 0;
        double glided = 0;

        bool scrolls() const { return allowed && (limit > 0 || page > 0); }
        void halt();
        void glide(double to, double seconds);
        void drag(double distance);
    };

    void onFrame();
    void onTouch(TouchEvent& event);
    void beginDrag(const Touch& touch);
    void followDrag(const Touch& touch);
    void release(Axis& axis);
    void coast(Axis& axis, double milliseconds);
    void cancelPressUnder(const Touch& touch);
    void jump(Axis& axis, double value);
    Point arrangeItems();
    void showPosition(bool announce);

    Ref<Sprite> content;
    Ref<DisplayObject> scrollBar;
    double scrollBarPadding = 0;
    StackLayout layout;
    Point window;
    Point contentExtent;
    Weak<DisplayObject> firstItem;
    Axis across;
    Axis down;
    bool enabled = true;
    bool wholePoints = false;
    double deceleration = 0.998;
    double elasticSeconds = 0.5;
    double pageSeconds = 0.5;
    std::optional<int> finger;
    Weak<DisplayObject> touchedObject;
    Point touchStart;
    Point lastPoint;
    double lastMoveTime = 0;
    double lastFrameTime = 0;
};

} // namespace platform
