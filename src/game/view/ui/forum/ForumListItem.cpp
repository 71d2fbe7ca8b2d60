/*
 * Draws one quest row of the board: the shared base draws the quest, then the row adjusts the
 * delivery icon and adds the number of pieces in the rucksack.
 */
#include "game/view/ui/forum/ForumListItem.h"

#include "game/component/PartsManager.h"
#include "game/component/text/TextItemNum.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/QuestObject.h"
#include "game/model/datas/UserData.h"
#include "platform/display/Image.h"

namespace game {

namespace {

constexpr double ROW_WIDTH = 630;
/// The rucksack count follows the item box count on the same line.
constexpr double RUCK_GAP = 30;

} // namespace

ForumListItem::ForumListItem(QuestStatus questMode) : QuestItemBase(ROW_WIDTH, questMode) {
    frameTouchable = false;
    frameBt->set_touchable(false);
    ruckText = make<TextItemNum>(textSp, 0, numText->get_y(), 40);
}

void ForumListItem::setObject(const Ref<QuestObject>& quest) {
    // Comes first, because the icon's visibility set below has to override what the base has
    // drawn.
    drawQuest(quest, false);
    const bool enable = !quest->alreadyClear;
    // The board takes the server's word on what can be delivered.
    if (enable) {
        possibleIcon->set_visible(quest->isDelivery);
    }
    const auto& rucksack = GameConfig::userData->rucksackDatas;
    // The rucksack maps an item id to its pieces, so an id with three pieces counts 3 and an id
    // without an entry counts 0.
    const auto entries = rucksack.find(quest->item->id);
    const int inRucksack = entries == rucksack.end() ? 0 : static_cast<int>(entries->second.size());
    ruckText->setNum(inRucksack, IconType::RUCK, enable ? GameConfig::COLOR_DEFAULT : GameConfig::COLOR_HIDDEN, enable);
    PartsManager::placeAfter(ruckText, numText, RUCK_GAP);
}

void ForumListItem::checkClear() {
    // A row that has not been given a quest has nothing to redraw.
    if (data) {
        setObject(data);
    }
}

} // namespace game
