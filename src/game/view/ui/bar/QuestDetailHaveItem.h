#pragma once

#include "game/view/ui/bar/QuestDetailBoxBase.h"

namespace game {

/// The pieces still held; each plate moves one into the delivery.
class QuestDetailHaveItem : public QuestDetailBoxBase {
public:
    QuestDetailHaveItem(Sprite* parent, double x, double y, QuestDetail* page);

    void setObject(const Ref<QuestObject>& quest);
    void set_itemEnabled(bool value);

    void onSelectNormal();
    void onSelectStar();

    Ref<QuestObject> questObj;
    bool itemEnabled = true;
};

} // namespace game
