/*
 * Asks for confirmation with the friend's name in the message, keeping the caller's callback for
 * OK, while cancel hides the dark board and closes without calling it.
 */
#include "game/view/ui/myhome/FriendRemoveDialog.h"

#include "game/component/CommonPage.h"
#include "platform/display/Quad.h"

namespace game {

namespace {

constexpr double BUTTON_MARGIN = 40;

} // namespace

FriendRemoveDialog::FriendRemoveDialog(Sprite* parent, double x, double y, const Ref<Quad>& board)
    : DialogBase(parent, x, y, nullptr, board) {
    message = PartsManager::addTextBox(container, 0, 0, WIDTH, 40, 38);
    cancelBt = make<SimpleButton>(this, BUTTON_MARGIN, BUTTON_Y, "CommonBtCancel", "CommonBtRed150x72",
                                  bind(this, &FriendRemoveDialog::onCancel));
    // Placed by its own width, so that its right edge stands 40 inside the dialog, mirroring the
    // cancel button.
    okBt->set_x(WIDTH - BUTTON_MARGIN - okBt->get_width());
}

void FriendRemoveDialog::setData(std::string_view friendName, const Callback<>& onRemove) {
    message->set_text(std::string(friendName) + "さんをフレンドから外しますか？");
    // Centred again on each opening, because the text changes with the name.
    CommonPage::center(message, WIDTH);
    callBack = onRemove;
    open();
}

void FriendRemoveDialog::onCancel() {
    blackBoard->set_visible(false);
    close();
}

} // namespace game
