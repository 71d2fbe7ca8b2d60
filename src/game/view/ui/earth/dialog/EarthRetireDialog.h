#pragma once

#include "game/view/ui/common/DialogBase.h"

namespace game {

/// Asks before the player gives the stage up.
class EarthRetireDialog : public DialogBase {
public:
    EarthRetireDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone, const Ref<Quad>& board);

    void onCancel();

    Ref<SimpleButton> cancelBt;
};

} // namespace game
