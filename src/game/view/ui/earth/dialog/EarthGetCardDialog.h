#pragma once

#include "game/view/ui/earth/dialog/EarthFindDialog.h"

namespace game {

/// The cards that a search found.
class EarthGetCardDialog : public EarthFindDialog {
public:
    EarthGetCardDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone, const Ref<Quad>& board);

protected:
    Ref<IconBase> makeIcon(const BaseData& entry) const override;
};

} // namespace game
