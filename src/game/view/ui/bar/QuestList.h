#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class ListScrollPanel;
class QuestListItem;

/// The quests inside the bar page. It lies in the bar page, not in the sub-page layer, and the bar page drives its
/// opening and closing; each of them ends with the list's own transition event.
class QuestList : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    /// Builds the rows from the quests held, reusing the rows that are there by position.
    void loadPage(bool relord = false) override;

    void startOpenTransition() override;
    void openTransitionComplete() override;
    void startCloseTransition() override;
    void closeTransitionComplete() override;
    /// Shows the rows at once.
    void openFast();
    /// Draws every row again, after the item box has changed.
    void reDraw();

    void onSelect(QuestListItem* item);
    void clearSelectList();

    void pageStart() override {}
    void pageEnd() override;

    Ref<ListScrollPanel> scrollPanel;

private:
    Ref<Tween> fade;
};

} // namespace game
