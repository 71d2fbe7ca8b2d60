#pragma once

#include "game/view/ui/bar/QuestItemBase.h"

namespace game {

class QuestList;
class QuestReport;

/// One quest of the bar. Tapping it opens the delivery; a delivered quest's frame is disabled and cannot be tapped.
class QuestListItem : public QuestItemBase {
public:
    explicit QuestListItem(QuestStatus questMode = QuestStatus::Order);

    void setObject(const Ref<QuestObject>& quest);
    void reDraw() override;
    void checkClear();
    void onSelect() override;

    Weak<QuestList> list;
    /// Set on the rows of the report, whose taps go there instead of to the bar's list.
    Weak<QuestReport> report;
};

} // namespace game
