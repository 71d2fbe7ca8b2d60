/*
 * Draws the summary of the quest above the delivery boxes. The constructor makes the texts once,
 * and setObject refills them and replaces the icons for each quest. The wording and placing of
 * name, limit and reward come from the drawing helpers of QuestItemBase.
 */
#include "game/view/ui/bar/QuestDetailItem.h"

#include "game/component/PartsManager.h"
#include "game/component/icon/IconItem.h"
#include "game/component/icon/IconRecipeStatus.h"
#include "game/component/mark/MarkStar.h"
#include "game/component/text/TextItemName.h"
#include "game/component/text/TextItemNum.h"
#include "game/component/text/TextLimit.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/QuestObject.h"
#include "game/view/ui/bar/QuestItemBase.h"

namespace game {

namespace {

constexpr double WIDTH = 670;
constexpr double HEIGHT = 128;
constexpr double RIGHT_MARGIN = 16;

} // namespace

QuestDetailItem::QuestDetailItem(Sprite* parent, double x, double y) {
    PartsManager::place(parent, this, x, y);
    PartsManager::add9ScaleFrame(this, 0, 0, WIDTH, HEIGHT, "CommonFrameBlue");
    // The icons get a layer apart from the texts, because setObject replaces them while the texts
    // stay.
    iconLayer = PartsManager::addSprite(this, 0, 0);
    const auto textLayer = PartsManager::addSprite(this, 0, 0);
    itemText = make<TextItemName>(textLayer, 134, 20);
    feeText = make<TextItemNum>(textLayer, 0, 72, 40, false);
    feeItemText = make<TextItemName>(textLayer, 0, 74, false);
    limitTimeText = make<TextLimit>(textLayer, textLayer, WIDTH - RIGHT_MARGIN + 10, 20);
}

void QuestDetailItem::setObject(const QuestObject& quest) {
    // The old icons must go first, or they would remain in iconLayer beside the new ones. On the
    // first call all three are null and are skipped.
    for (const Ref<Sprite>& old : {Ref<Sprite>(icon), Ref<Sprite>(status), Ref<Sprite>(star)}) {
        if (old) {
            old->dispose();
        }
    }
    const ItemData& item = *quest.item;
    icon = make<IconItem>(iconLayer, 14, 14, item.rare, item.id);
    status = make<IconRecipeStatus>(iconLayer, 4, 6, item.recipe);
    star = make<MarkStar>(iconLayer, 84, 80, quest.deliveryIsStar);

    const Color color = GameConfig::COLOR_DEFAULT;
    QuestItemBase::drawItemName(quest, *itemText, color, true);
    QuestItemBase::drawLimit(quest, *limitTimeText, color);
    // The reward ends at 670 - 16 = 654. The last argument keeps its name whole, whereas the list
    // rows shorten it.
    QuestItemBase::drawReward(quest, *feeText, *feeItemText, WIDTH - RIGHT_MARGIN, color, true, false);
}

} // namespace game
