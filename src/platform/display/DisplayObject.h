#pragma once

#include "platform/base/EventDispatcher.h"
#include "platform/base/Geometry.h"

#include <array>
#include <cstdint>

namespace platform {

class DrawList;
class Sprite;
class Stage;
struct DrawState;

/// 0xRRGGBB.
using Color = std::uint32_t;

enum class BlendMode { NORMAL, ADD };

/// Something in the display tree. It is scaled, then turned about its origin, then moved to (x, y) in its parent.
/// While it is on a running stage it can listen for `Event::ENTER_FRAME`; touches come as `TouchEvent::TOUCH`.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    double get_x() const { return position.x; }
    double get_y() const { return position.y; }
    void set_x(double value) { position.x = value; }
    void set_y(double value) { position.y = value; }
    void moveTo(double toX, double toY) { position = {toX, toY}; }

    /// A negative scale mirrors about the origin.
    double get_scaleX() const { return scaling.x; }
    double get_scaleY() const { return scaling.y; }
    void set_scaleX(double value) { scaling.x = value; }
    void set_scaleY(double value) { scaling.y = value; }
    void set_scale(double value) { scaling = {value, value}; }

    /// In radians, clockwise; never reduced to one turn.
    double get_rotation() const { return angle; }
    void set_rotation(double value) { angle = value; }

    /// The size of the bounds in the parent's space. Setting it scales that axis, unless the class can resize.
    double get_width() const;
    double get_height() const;
    virtual void set_width(double value);
    virtual void set_height(double value);

    /// Held within 0 and 1. An object at alpha 0 still has a size and takes touches.
    double get_alpha() const { return opacity; }
    void set_alpha(double value);

    /// A hidden object is not drawn, touched or counted in its parent's size.
    bool get_visible() const { return shown; }
    void set_visible(bool value) { shown = value; }
    /// Whether it is on a stage and neither it nor an ancestor is hidden.
    bool get_isShown() const;

    /// Touches pass through an untouchable object and everything in it.
    bool get_touchable() const { return takesTouches; }
    void set_touchable(bool value) { takesTouches = value; }

    /// Additive blending is inherited by everything in the object.
    void set_blendMode(BlendMode value) { blending = value; }

    Sprite* get_parent() const { return parentSprite; }
    /// Null while the object is not in a stage's tree.
    Stage* get_stage() const;
    void removeFromParent();

    /// Leaves the parent, drops the listeners and ends the tweens. Children are left alone, the object stays
    /// readable, and a second call is harmless.
    virtual void dispose();

    /// Drawing asks every object for it in every frame, so the upright case is kept inline.
    Matrix get_transform() const {
        if (angle == 0) {
            return {scaling.x, 0, 0, scaling.y, position.x, position.y};
        }
        return turnedTransform();
    }
    /// From this object's space to that of `space`; null means the root of its tree.
    Matrix transformTo(const DisplayObject* space) const;
    Point localToGlobal(Point point) const;
    Point globalToLocal(Point point) const;
    Rectangle getBounds(const DisplayObject* space) const;

    /// The upright box around the content after `matrix`; none when there is no content.
    virtual std::optional<Rectangle> measure(const Matrix& matrix) const = 0;
    /// The topmost object that takes a touch at a point of this object's own space.
    virtual DisplayObject* hitTest(Point point);
    /// Adds the content to the list; `state` already holds this object's own transform and alpha.
    virtual void draw(DrawList& list, const DrawState& state) = 0;

    /// The pointer has come to rest over this object or something in it, or has left.
    virtual void onHover(bool /*inside*/) {}
    /// A scroller has taken over the touch that is pressing this object.
    virtual void cancelPress() {}

protected:
    void onListenerAdded(std::string_view type) override;

private:
    friend class PropertyTween;
    friend class Sprite;

    Matrix turnedTransform() const;

    Point position;
    Point scaling{1, 1};
    double angle = 0;
    double opacity = 1;
    Sprite* parentSprite = nullptr;
    bool shown = true;
    bool takesTouches = true;
    BlendMode blending = BlendMode::NORMAL;
    /// Tweens compare these to learn that the object was disposed, or that a later tween took a property over.
    std::uint16_t disposals = 0;
    std::array<std::uint16_t, 8> tweenClaims{};
};

} // namespace platform
