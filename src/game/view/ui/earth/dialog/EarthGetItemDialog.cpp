/*
 * Fills the shared find dialog with item icons, and moves the tutorial on when the player confirms
 * while it waits on a search.
 */
#include "game/view/ui/earth/dialog/EarthGetItemDialog.h"

#include "game/component/icon/IconItem.h"
#include "game/core/GameConfig.h"
#include "game/model/datas/BaseData.h"
#include "game/view/ui/tutorial/Tutorial.h"

namespace game {

EarthGetItemDialog::EarthGetItemDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone,
                                       const Ref<Quad>& board)
    : EarthFindDialog(parentObject, x, y, onDone, board, "EarthInfoLabelGetItem") {}

void EarthGetItemDialog::onOk() {
    EarthFindDialog::onOk();
    // Compared after the base handler has run, so a step changed there counts. At other steps the
    // tutorial is left alone.
    if (GameConfig::tutorial->step == TutorialStep::EARTH_SEARCH_WAIT) {
        GameConfig::tutorial->earthItemGetClose();
    }
}

Ref<IconBase> EarthGetItemDialog::makeIcon(const BaseData& entry) const {
    // A find is shown as it is, even one never seen before.
    return make<IconItem>(nullptr, -50, -50, entry.rare, entry.id, true, false);
}

} // namespace game
