/*
 * Shows an item with its rarity, after an optional look at the player's record of it.
 */
#include "game/component/icon/IconItem.h"

#include "game/component/PartsManager.h"
#include "game/model/datas/UserData.h"

namespace game {

IconItem::IconItem(Sprite* parentObject, double x, double y, int rare, int itemId, bool isEnable, bool isCheck)
    : IconBase(parentObject, x, y) {
    if (isCheck) {
        const Ref<ItemStatus> status = GameConfig::userData->status->itemStatusMap.get(itemId);
        // An item without a record leaves the icon empty.
        if (!status) {
            return;
        }
        isGetItem = status->isGetItem;
        if (!isGetItem) {
            // Returning before the rarity is added keeps that hidden too.
            icon = PartsManager::addImage(this, 0, 0, "ItemIconNon");
            return;
        }
    }
    icon = PartsManager::addItemImage(this, 0, 0, itemId, suffix(isEnable));
    addRarity(rare, isEnable);
}

} // namespace game
