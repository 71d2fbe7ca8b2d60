#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// One route on offer: a row of circles, red and blinking while it is the chosen one, else grey.
class RouteMap : public Sprite {
public:
    explicit RouteMap(std::vector<int> nodeIds);

    void setOnParts(const Ref<Image>& image);
    void setOffParts(const Ref<Image>& image);
    void set_enable(bool value);
    void dispose() override;

    /// From the player's node to the destination.
    const std::vector<int> routes;

private:
    Ref<Sprite> onSp;
    Ref<Sprite> offSp;
    Ref<Tween> effectTween;
};

} // namespace game
