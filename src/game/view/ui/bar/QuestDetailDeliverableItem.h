#pragma once

#include "game/view/ui/bar/QuestDetailBoxBase.h"

namespace game {

/// The pieces chosen for the delivery; each plate gives one back.
class QuestDetailDeliverableItem : public QuestDetailBoxBase {
public:
    QuestDetailDeliverableItem(Sprite* parent, double x, double y, QuestDetail* page);

    void onCancelNormal();
    void onCancelStar();
};

} // namespace game
