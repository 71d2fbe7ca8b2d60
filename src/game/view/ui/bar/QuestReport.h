#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class ListScrollPanel;
class QuestListItem;

/// The quests still on order, each of which leads to its delivery. No screen opens it.
class QuestReport : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    void loadPage(bool relord = false) override;
    void onReport(QuestListItem* item);
    /// Leads nowhere.
    void onBackPage() {}
    void pageEnd() override;

    Ref<ListScrollPanel> scrollPanel;
};

} // namespace game
