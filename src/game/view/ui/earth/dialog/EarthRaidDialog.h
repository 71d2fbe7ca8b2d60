#pragma once

#include "game/view/ui/common/DialogBase.h"

namespace game {

class BaseData;
class IconBase;

/// What an enemy took when it caught the player.
class EarthRaidDialog : public DialogBase {
public:
    EarthRaidDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone, const Ref<Quad>& board);

    /// Cards first, then items, as the game logic lists them.
    void setData(const std::vector<Ref<BaseData>>& list);
    void onOk() override;

    Ref<TextField> textField;
    Ref<Sprite> iconRow;
    std::vector<Ref<IconBase>> icons;
};

} // namespace game
