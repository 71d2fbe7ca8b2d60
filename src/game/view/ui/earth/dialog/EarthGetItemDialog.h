#pragma once

#include "game/view/ui/earth/dialog/EarthFindDialog.h"

namespace game {

/// The items that a search found.
class EarthGetItemDialog : public EarthFindDialog {
public:
    EarthGetItemDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone, const Ref<Quad>& board);

    void onOk() override;

protected:
    Ref<IconBase> makeIcon(const BaseData& entry) const override;
};

} // namespace game
