#pragma once

#include "game/view/ui/common/DialogBase.h"

namespace game {

class TextBox;

/// Asks whether the player really wants to part from a friend.
class FriendRemoveDialog : public DialogBase {
public:
    FriendRemoveDialog(Sprite* parent, double x, double y, const Ref<Quad>& board);

    /// Opens the dialog; OK calls `onRemove`.
    void setData(std::string_view friendName, const Callback<>& onRemove);

    Ref<TextBox> message;
    Ref<SimpleButton> cancelBt;

private:
    void onCancel();
};

} // namespace game
