/*
 * Specialises the find dialog for cards by giving it a title image and a card icon for each entry.
 */
#include "game/view/ui/earth/dialog/EarthGetCardDialog.h"

#include "game/component/icon/IconCard.h"
#include "game/model/datas/CardData.h"

namespace game {

EarthGetCardDialog::EarthGetCardDialog(Sprite* parentObject, double x, double y, const Callback<>& onDone,
                                       const Ref<Quad>& board)
    : EarthFindDialog(parentObject, x, y, onDone, board, "EarthInfoLabelGetCard") {}

// The icon gets no parent here, since setIcon() adds it. The -50 offsets centre its 100 points on
// the slot's origin, and an entry that is not a CardData gets type 0.
Ref<IconBase> EarthGetCardDialog::makeIcon(const BaseData& entry) const {
    const auto* card = dynamic_cast<const CardData*>(&entry);
    return make<IconCard>(nullptr, -50, -50, entry.rare, card ? card->type : 0, true);
}

} // namespace game
