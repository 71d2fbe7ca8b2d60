#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class ListScrollPanel;
class ServiceResult;
class SimpleButton;

/// The quest board: the bar's quests to read from anywhere, Earth included, with the pieces in the rucksack. Nothing
/// on it can be chosen. The field rests while it is open.
class ForumList : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
    void loadPage(bool relord = false) override;

    bool onQuestServiceGetEventQuestResult(const ServiceResult& answer);
    bool onQuestServiceGetQuestListResult(const ServiceResult& answer);
    void setList();

    void startOpenTransition() override;
    void pageEnd() override;
    void onClosePage();
    void clearSelectList();

    Ref<ListScrollPanel> scrollPanel;
    Ref<SimpleButton> backBt;

private:
    /// Either quest answer; the event quests' may ask for the daily ones.
    bool takeQuests(const ServiceResult& answer, bool events);
    /// From the end of a visit until the next load; answers that come then belong to no open board.
    bool isShut = true;
};

} // namespace game
