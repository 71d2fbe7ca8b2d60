/*
 * Fills one material row in its constructor: icon, name with the needed count, and the count held.
 * The held count is turned into text here, so a later change of `record` does not show in the row.
 */
#include "game/view/ui/myhome/PictureBookMaterialItem.h"

#include "game/component/PartsManager.h"
#include "game/component/icon/IconItem.h"
#include "game/component/text/TextItemName.h"
#include "game/model/datas/ItemData.h"

namespace game {

PictureBookMaterialItem::PictureBookMaterialItem(const Ref<BaseData>& record, int needed)
    : ListItemBase(WIDTH, HEIGHT), data(record) {
    frameBt->set_touchable(false);
    make<IconItem>(iconSp, 45, 28, record->rare, record->id, true, false)->set_scale(0.9);
    // A record that is not an `ItemData` gives null here, and its name then gets no category.
    const auto item = record.as<ItemData>();
    const auto name = make<TextItemName>(textSp, 150, 36);
    name->setData(record->name, item ? std::optional(item->category) : std::nullopt);
    name->setNum(needed);
    PartsManager::addTextBox(textSp, 150, 84, 300, 30, 28, GameConfig::COLOR_BLUE, "所持数");
    PartsManager::addTextBox(textSp, 240, 84, 100, 30, 28, GameConfig::COLOR_DEFAULT,
                             std::to_string(record->num[BaseData::NORMAL]));
}

} // namespace game
