#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// One thing in the picture of a home: a star symbol, the house or a house object. It shows its normal picture, its
/// dark twin, or the flight of its big picture onto its place, after which it wears a NEW badge. The big picture and
/// the badge lie in layers of the page, above every element.
class MyHomeItem : public Sprite {
public:
    /// What `show` puts up.
    static constexpr int NORMAL = 0;
    static constexpr int ARRIVAL = 1;
    static constexpr int DARK = 2;

    /// Without a background layer the element is only made.
    MyHomeItem(Sprite* bigLayer, Sprite* backLayer, Sprite* badgeLayer, double x, double y, std::string_view name,
               bool visible = true);

    /// Sends `Event::COMPLETE` when an arrival has landed.
    void show(int mode = NORMAL);

    void dispose() override;

    Ref<Image> normalImg;
    Ref<Image> darkImg;
    Ref<Image> bigImg;
    Ref<Image> newBatch;
    Ref<Tween> tween;

private:
    void onArrived();

    /// Where the element stands in the picture.
    double homeX;
    double homeY;
};

} // namespace game
