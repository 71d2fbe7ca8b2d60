/*
 * Puts a warning and a cancel button beside the inherited OK button. OK keeps the base behaviour,
 * while cancel closes the dialog without passing through onOk.
 */
#include "game/view/ui/earth/dialog/EarthRetireDialog.h"

#include "game/component/PartsManager.h"

namespace game {

EarthRetireDialog::EarthRetireDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone,
                                     const Ref<Quad>& board)
    : DialogBase(parentObject, x, y, onDone, board) {
    PartsManager::addTextBox(container, 0, -20, WIDTH, 50, 42, GameConfig::COLOR_DEFAULT, "本当にリタイアしますか？",
                             true);
    PartsManager::addTextBox(container, 0, 50, WIDTH, 40, 32, GameConfig::COLOR_DEFAULT,
                             "(リュックの中身は全て破棄されます)", true);
    cancelBt = make<SimpleButton>(this, 50, BUTTON_Y, "CommonBtCancel", "CommonBtRed150x72",
                                  bind(this, &EarthRetireDialog::onCancel));
    // Makes room for cancel, which starts at 50 on the same row.
    okBt->set_x(400);
}

// Since onOk is skipped, the board is hidden here.
void EarthRetireDialog::onCancel() {
    blackBoard->set_visible(false);
    close();
}

} // namespace game
