/*
 * Runs a dialog that shares the page's dimming quad and pauses the field's enemies while open. The
 * field map must exist before construction, which already calls close.
 */
#include "game/view/ui/common/DialogBase.h"

#include "game/component/CommonPage.h"
#include "game/view/fieldMap/FieldMap.h"

namespace game {

DialogBase::DialogBase(Sprite* parentObject, double x, double y, const Callback<>& onDone, const Ref<Quad>& board)
    : blackBoard(board), callBack(onDone) {
    PartsManager::place(parentObject, this, x, y);
    // In a constructor only this class's close can run; it comes before the frame and button
    // exist, so it must not use them.
    DialogBase::close();
    frame = PartsManager::add9ScaleFrame(this, 0, 0, WIDTH, HEIGHT, "CommonFrameBlue");
    container = PartsManager::addSprite(this, 0, 118, true, true);
    okBt = make<SimpleButton>(this, 0, BUTTON_Y, "CommonBtOk", "CommonBtGreen150x72", bind(this, &DialogBase::onOk));
    CommonPage::center(okBt, WIDTH);
}

void DialogBase::open() {
    blackBoard->set_visible(true);
    isOpen = true;
    set_visible(true);
    GameConfig::fieldMap->enemyPause(true);
}

void DialogBase::close() {
    isOpen = false;
    set_visible(false);
    GameConfig::fieldMap->enemyPause(false);
}

void DialogBase::onOk() {
    blackBoard->set_visible(false);
    close();
    // Last, so that a dialog opened by the callback keeps the shared quad it has just shown.
    callBack();
}

} // namespace game
