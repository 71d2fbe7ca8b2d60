#pragma once

#include "game/view/ui/bar/QuestItemBase.h"

namespace game {

class ForumList;

/// One quest of the board. It only shows: its frame takes no touches. Beside what the bar shows, it counts the item's
/// pieces in the rucksack.
class ForumListItem : public QuestItemBase {
public:
    explicit ForumListItem(QuestStatus questMode = QuestStatus::Order);

    void setObject(const Ref<QuestObject>& quest);
    void checkClear();
    void onSelect() override {}

    Weak<ForumList> list;
    Ref<TextItemNum> ruckText;
};

} // namespace game
