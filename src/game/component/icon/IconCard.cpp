/*
 * Adds the card's picture before its rarity, so that the frame ends up above it.
 */
#include "game/component/icon/IconCard.h"

#include "game/component/PartsManager.h"

namespace game {

IconCard::IconCard(Sprite* parentObject, double x, double y, int rare, int type, bool isEnable)
    : IconBase(parentObject, x, y) {
    icon = PartsManager::addCardImage(this, 0, 0, type, suffix(isEnable));
    addRarity(rare, isEnable);
}

} // namespace game
