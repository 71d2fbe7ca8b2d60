/*
 * Makes the layers of a row or cell and keeps them in one list. Moving and disposing walk that
 * list, so a layer that a subclass adds through addLayer is covered without further code.
 */
#include "game/view/ui/common/PanelItem.h"

namespace game {

PanelItem::PanelItem() {
    buttonSp = addLayer(true);
    iconSp = addLayer(false);
    textSp = addLayer(false);
}

Ref<Sprite> PanelItem::addLayer(bool touchable) {
    layers.push_back(make<Sprite>());
    layers.back()->set_touchable(touchable);
    return layers.back();
}

void PanelItem::set_x(double value) {
    for (const Ref<Sprite>& layer : layers) {
        layer->set_x(value);
    }
}

void PanelItem::set_y(double value) {
    for (const Ref<Sprite>& layer : layers) {
        layer->set_y(value);
    }
}

void PanelItem::dispose() {
    for (const Ref<Sprite>& layer : layers) {
        layer->dispose();
    }
    removeEventListeners();
}

} // namespace game
