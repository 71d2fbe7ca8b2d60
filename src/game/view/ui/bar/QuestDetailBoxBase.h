#pragma once

#include "game/view/ui/bar/QuestDetailItemPlate.h"

namespace game {

class QuestDetail;

/// A box of the delivery page: a frame with a title, and a plate for each grade, the normal one above.
class QuestDetailBoxBase : public Sprite {
public:
    /// Draws both plates; in a star quest the normal one is greyed.
    void setObject(const QuestObject& quest);
    void setNormalItem(int num) { normalItem->setNum(num); }
    void setStarItem(int num) { starItem->setNum(num); }

    Ref<QuestDetailItemPlate> normalItem;
    Ref<QuestDetailItemPlate> starItem;
    Weak<QuestDetail> questDetail;

    struct Look {
        double width;
        std::string_view title;
        double plateWidth;
        QuestDetailPlateType normalType;
        QuestDetailPlateType starType;
        QuestDetailPlateMode mode;
    };

protected:
    QuestDetailBoxBase(Sprite* parent, double x, double y, QuestDetail* page, const Look& look);
    /// Called by the box's own constructor, whose handlers the buttons call.
    void addPlates(const Look& look, const Listener& onNormal, const Listener& onStar);
};

} // namespace game
