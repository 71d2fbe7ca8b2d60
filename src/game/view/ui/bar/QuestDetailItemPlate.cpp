/*
 * Draws one grade's line in a delivery box and decides when its button can be tapped. setObject
 * sets the colours and the first count, setNum changes the count afterwards, and set_itemEnabled
 * lets the box block the button. A tap only calls the listener; the count changes when the page
 * calls setNum in return.
 */
#include "game/view/ui/bar/QuestDetailItemPlate.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/model/datas/ItemData.h"
#include "game/model/datas/QuestObject.h"

namespace game {

namespace {

constexpr double BUTTON_WIDTH = 150;
constexpr double GAP = 10;

} // namespace

QuestDetailItemPlate::QuestDetailItemPlate(Sprite* parent, double x, double y, double width,
                                           QuestDetailPlateType plateType, QuestDetailPlateMode plateMode,
                                           const Listener& onTap)
    : type(plateType), mode(plateMode), callBack(onTap) {
    PartsManager::place(parent, this, x, y);
    if (isStarType()) {
        star = PartsManager::addImage(this, 0, 4, "BarTopStarIcon_n");
    }
    itemText = PartsManager::addTextBox(this, 0, 4, 100, 38, 38);
    itemXText = PartsManager::addImage(this, 0, 6, "BarOrderListSubText01");
    itemNumText = PartsManager::addTextBox(this, 0, 2, 100, 40, 40, GameConfig::COLOR_DEFAULT, "0");
    const bool cancels = mode == QuestDetailPlateMode::Cancel;
    bt = make<SimpleButton>(this, width - BUTTON_WIDTH, 0, cancels ? "BarReportBtCancel" : "BarReportBtSelect",
                            cancels ? "CommonBtRed150x46" : "CommonBtBlue150x46", callBack);
    // Stays off until a count arrives, since the line starts at 0.
    bt->set_isEnabled(false);
    layOut();
}

bool QuestDetailItemPlate::isStarType() const {
    return type == QuestDetailPlateType::DeliverableStar || type == QuestDetailPlateType::HaveStar;
}

void QuestDetailItemPlate::setObject(const QuestObject& quest, bool enable) {
    // Stored before the count is set below, because setNum reads it to decide on the button.
    isEnable = enable;
    const Color color = enable ? GameConfig::COLOR_DEFAULT : GameConfig::COLOR_HIDDEN;
    itemText->set_color(color);
    itemNumText->set_color(color);
    itemText->set_text(quest.item->name);
    if (star) {
        star->set_alpha(enable ? 1 : 0.4);
    }
    itemXText->set_alpha(enable ? 1 : 0.4);
    switch (type) {
    case QuestDetailPlateType::HaveStar:
        setNum(quest.haveItemStarNum);
        break;
    case QuestDetailPlateType::HaveNormal:
        setNum(quest.haveItemNum);
        break;
    // Both deliverable types start at 0, as nothing has been chosen for a newly shown quest.
    default:
        setNum(0);
        break;
    }
}

void QuestDetailItemPlate::setNum(int value) {
    num = value;
    itemNumText->set_text(std::to_string(num));
    // The itemEnabled flag is not consulted here, so a caller that wants the button blocked has to
    // call set_itemEnabled after this. A greyed plate stays disabled whatever its count.
    bt->set_isEnabled(isEnable && num != 0);
    layOut();
}

void QuestDetailItemPlate::set_itemEnabled(bool value) {
    itemEnabled = value;
    bt->set_isEnabled(value && isEnable && num != 0);
}

// Each part is placed after the one before it, so the order of these lines matters. It runs again
// on each new count, after the text is set. Without a star the name starts at 0.
void QuestDetailItemPlate::layOut() {
    itemText->set_x(star ? star->get_width() + 4 : 0);
    PartsManager::placeAfter(itemXText, itemText, GAP);
    PartsManager::placeAfter(itemNumText, itemXText, GAP);
}

} // namespace game
