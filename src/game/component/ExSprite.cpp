/*
 * Gives one item a layer in each of several parents, so that a single switch shows or hides its
 * parts.
 */
#include "game/component/ExSprite.h"

#include "game/component/PartsManager.h"

namespace game {

namespace {

Ref<Sprite> layerIn(Sprite* parent) {
    return parent != nullptr ? PartsManager::addSprite(parent, 0, 0, true, true) : nullptr;
}

} // namespace

ExSprite::ExSprite(Sprite* imageSp, Sprite* textSp, Sprite* iconSp, Sprite* buttonSp)
    : imageLayer(layerIn(imageSp)), textLayer(layerIn(textSp)), iconLayer(layerIn(iconSp)),
      buttonLayer(layerIn(buttonSp)) {}

void ExSprite::set_visible(bool value) {
    visible = value;
    for (const Ref<Sprite>& layer : {imageLayer, textLayer, iconLayer, buttonLayer}) {
        // Parents that were not given left null layers, which are skipped.
        if (layer) {
            layer->set_visible(value);
        }
    }
}

} // namespace game
