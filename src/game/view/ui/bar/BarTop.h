#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

class ServiceResult;
class SimpleButton;

/// The bar, where the quests of the day are listed. Its list opens only once both the page's fade-in and the load of
/// the quests have ended, whichever ends last.
class BarTop : public PageBase {
public:
    using PageBase::PageBase;

    void init() override;
    /// Asks for the event quests, and from the end of the tutorial also the daily ones. `relord` keeps the list
    /// open and shows the new rows at once.
    void loadPage(bool relord = false) override;

    bool onQuestServiceGetEventQuestResult(const ServiceResult& answer);
    bool onQuestServiceGetQuestListResult(const ServiceResult& answer);

    void startOpenTransition() override;
    void openTransitionComplete() override;
    void startCloseTransition() override;
    void closeTransitionComplete() override;
    void startOpenListTransition();
    void openListTransitionComplete();
    void openPage();

    /// The title strip gives way to the delivery page, and comes back after it.
    void selectList();
    void clearSelectList();

    void onBackPage();
    void set_tutorial(int value) override;
    void tutorialCheck();

    Ref<Sprite> labelArea;
    Ref<SimpleButton> backBt;
    bool isLoadList = false;

private:
    /// Either quest answer; the event quests' may ask for the daily ones.
    bool takeQuests(const ServiceResult& answer, bool events);
    void finishLoad();
    /// True for an answer that no longer belongs to an open bar page.
    bool isStale() const;
    void fadeLabel(double alpha, double seconds);
    void onListClosed();

    /// From the start of the closing until the next load.
    bool isShut = true;
    Ref<Tween> labelFade;
    Ref<Tween> backFade;
};

} // namespace game
