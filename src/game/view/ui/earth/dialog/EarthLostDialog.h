#pragma once

#include "game/view/ui/common/DialogBase.h"

namespace game {

/// What enemies took, and the barriers spent, while the player was away.
class EarthLostDialog : public DialogBase {
public:
    EarthLostDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone, const Ref<Quad>& board);

    void setData(int items, int cards, int barriers);
    void onOk() override;

    Ref<TextField> textField;
};

} // namespace game
