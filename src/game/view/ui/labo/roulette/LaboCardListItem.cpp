/*
 * Draws a card row under the roulette and keeps its count in step with the item box. setObject
 * binds a record and reads the count, and numDraw turns that count and the card's usability into
 * visible buttons. Taps go to the list; useCard and buyCard on the row are the later half, which
 * refresh it once the card has been spent or bought.
 */
#include "game/view/ui/labo/roulette/LaboCardListItem.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/component/icon/IconCard.h"
#include "game/component/text/TextItemNum.h"
#include "game/model/datas/CardData.h"
#include "game/model/datas/UserData.h"
#include "game/view/ui/labo/LaboCardList.h"
#include "game/view/ui/tutorial/Tutorial.h"

namespace game {

namespace {

constexpr double LEFT = 25;
constexpr double TOP = 15;
constexpr double BUTTON_TOP = TOP + 10;
constexpr Color NAME_COLOR = 0x00DFFF;
constexpr Color EXPLANATION_COLOR = 0xFFFFFF;

} // namespace

LaboCardListItem::LaboCardListItem(int width, int height) : ListItemBase(width, height, FrameObject::square()) {
    // Only the buttons act; a tap on the row itself does nothing.
    frameBt->set_touchable(false);
    nameText = PartsManager::addTextBox(textSp, LEFT + 115, TOP + 8, 230, 30, 30, NAME_COLOR);
    PartsManager::addScale3Image(imageSp, LEFT + 115, TOP + 44, 65, 8, 230);
    numText = make<TextItemNum>(textSp, LEFT + 370, TOP + 8, 30);
    explanationText = PartsManager::addTextBox(textSp, LEFT + 115, TOP + 52, 340, 30, 26, EXPLANATION_COLOR);
    // The buttons stand high on the right, where the lesson's arrow above the row reaches.
    useBt = make<SimpleButton>(buttonSp, LEFT + 455, BUTTON_TOP, "LaboTopListBtUse", "CommonBtGreen150x46",
                               bind(this, &LaboCardListItem::onUseCard), false);
    buyBt = make<SimpleButton>(buttonSp, LEFT + 455, BUTTON_TOP, "LaboTopListBtBuy", "CommonBtBlue150x46",
                               bind(this, &LaboCardListItem::onBuyCard), false);
}

int LaboCardListItem::heldCount() const {
    // Reads the id from data, so setObject has to assign data before it calls this.
    const Ref<BaseData> held = GameConfig::userData->itemMap.get(data->id);
    return held ? held->num[BaseData::NORMAL] : 0;
}

void LaboCardListItem::setObject(const Ref<BaseData>& record, int grade) {
    data = record;
    star = grade;
    if (icon) {
        icon->dispose();
    }
    // The cast gives null for a record that is not a card, and the icon then gets type 0.
    const auto card = record.as<CardData>();
    icon = make<IconCard>(iconSp, LEFT + 5, TOP + 5, record->rare, card ? card->type : 0);
    nameText->set_text(record->name);
    explanationText->set_text(record->explanation);
    cardNum = heldCount();
    // The record's own number is overwritten only when the item box knows the card; otherwise
    // cardNum is 0 and the record is left as it was.
    if (GameConfig::userData->itemMap.contains(record->id)) {
        record->num[BaseData::NORMAL] = cardNum;
    }
    numDraw();
}

void LaboCardListItem::reDraw() {
    if (data) {
        setObject(data, star);
    }
}

void LaboCardListItem::numDraw() {
    // This lesson step locks the row and returns early, leaving the buttons and the number as they
    // were.
    if (GameConfig::tutorial->step == TutorialStep::LABO_USE_CARD_SELECT) {
        set_isTutorial(true);
        return;
    }
    const auto card = data.as<CardData>();
    const bool usable = card && card->isUse;
    // A usable card with 1 held offers use; once that one is spent the count is 0, buy takes its
    // place and the number turns red.
    useBt->set_visible(usable && cardNum > 0);
    buyBt->set_visible(usable && cardNum == 0);
    numText->setNum(cardNum, IconType::ITEM, cardNum > 0 ? GameConfig::COLOR_DEFAULT : GameConfig::COLOR_RED);
    // The tutorial lock doubles as the lock for cards that can't be used on this wheel.
    set_isTutorial(!usable);
}

void LaboCardListItem::useCard() {
    const Ref<BaseData> held = GameConfig::userData->itemMap.get(data->id);
    if (held) {
        // Lowers the count in the item box record itself, so later reads of that record see it
        // too.
        --held->num[BaseData::NORMAL];
    }
    cardNum = held ? held->num[BaseData::NORMAL] : 0;
    numDraw();
}

void LaboCardListItem::buyCard() {
    // Only rereads the count, because the bought cards are already in the item box; adding here
    // would count them twice.
    cardNum = heldCount();
    numDraw();
}

void LaboCardListItem::onUseCard() {
    if (const Ref<LaboCardList> owner = list.lock()) {
        // This is the list's useCard, not the row's own, so the tap itself changes no count.
        owner->useCard(this);
    }
}

void LaboCardListItem::onBuyCard() {
    if (const Ref<LaboCardList> owner = list.lock()) {
        owner->buyCard(this);
    }
}

} // namespace game
