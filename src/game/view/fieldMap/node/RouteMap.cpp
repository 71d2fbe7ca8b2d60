/*
 * Holds the red and the grey circles of a route in two layers and shows one of them at a time.
 */
#include "game/view/fieldMap/node/RouteMap.h"

#include "platform/display/Image.h"
#include "platform/tween/Tween.h"

namespace game {

RouteMap::RouteMap(std::vector<int> nodeIds) : routes(std::move(nodeIds)), onSp(make<Sprite>()), offSp(make<Sprite>()) {
    addChild(onSp);
    addChild(offSp);
    set_enable(false);
}

void RouteMap::setOnParts(const Ref<Image>& image) {
    onSp->addChild(image);
}

void RouteMap::setOffParts(const Ref<Image>& image) {
    offSp->addChild(image);
}

void RouteMap::set_enable(bool value) {
    onSp->set_visible(value);
    offSp->set_visible(!value);
    // The old blink has to stop before the alpha is reset, or it would go on changing it; a route
    // left in mid-fade thus returns to full strength.
    Tween::stop(effectTween);
    set_alpha(1);
    if (value) {
        const auto fade = [this](double alpha) { return Tween::to(this, {{Property::ALPHA, alpha}}, 0.5); };
        effectTween = Tween::repeat(Tween::serial({fade(0.5), fade(1)}))->play();
    }
}

void RouteMap::dispose() {
    Tween::stop(effectTween);
    onSp->removeChildren();
    offSp->removeChildren();
    removeChildren();
    Sprite::dispose();
}

} // namespace game
