/*
 * Picks one of two pictures by whether the letter is open, and adds no rarity.
 */
#include "game/component/icon/IconMail.h"

#include "game/component/PartsManager.h"

namespace game {

IconMail::IconMail(Sprite* parentObject, double x, double y, bool open, bool /*isEnable*/)
    : IconBase(parentObject, x, y) {
    icon = PartsManager::addImage(this, 0, 0, open ? "HomeMailListIconOpen" : "HomeMailListIconClose");
}

} // namespace game
