#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The one arrow that points at what the player should touch next. It travels between layers: the tutorial's own,
/// a page, a list's scrolled content, the planet. It never takes a touch.
class ArrowMc : public Sprite {
public:
    /// The length of an arm at rest, and the image's width across it.
    static constexpr double LENGTH = 122;
    static constexpr double WIDTH = 90;

    ArrowMc(Sprite* parent, double x, double y);

    /// Moves the arrow into `parent` at (x, y). Vertical it points down, or up when reversed; horizontal it points
    /// right, or left when reversed. Without `play` it waits there hidden until `start` or a direct reveal.
    void set(Sprite* parent, double x, double y, double scale, bool play, bool reverse = false,
             bool horizontal = false);
    /// Shows the arrow where it stands and sets it bobbing.
    void start();
    void stop();
    /// Parks it hidden on the tutorial layer's origin.
    void off();

    bool reverse = false;
    bool horizontal = false;

private:
    Ref<Sprite> arrowV;
    Ref<Sprite> arrowH;
    Ref<Sprite> arrowVIn;
    Ref<Sprite> arrowHIn;
    Ref<Image> imageV;
    Ref<Image> imageH;
    Ref<Tween> tweenV;
    Ref<Tween> tweenH;
    /// Where `off` takes it back to.
    Weak<Sprite> home;
};

} // namespace game
