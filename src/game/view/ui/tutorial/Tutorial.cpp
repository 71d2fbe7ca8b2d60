#include "game/view/ui/tutorial/Tutorial.h"

#include "game/core/GameConfig.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/systemui/Splash.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/bar/BarTop.h"
#include "game/view/ui/bar/QuestDetail.h"
#include "game/view/ui/bar/QuestList.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/forum/ForumList.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/labo/LaboTop.h"
#include "game/view/ui/mail/MailList.h"

namespace game {

namespace {

constexpr int LAST_PROGRESS_BEFORE_GOD_MESSAGES = 10000;

/// A saved progress, and the step at which it resumes.
constexpr std::pair<int, int> RESUME_STEPS[] = {
    {201, 1},
    {202, 5},
    {203, 6},
    {204, TutorialStep::step09},
    {205, 11},
    {301, TutorialStep::EARTH_ARRIVE},
    {302, TutorialStep::EARTH_MOVE_INFO},
    {303, TutorialStep::EARTH_GRID_SELECT},
    {304, TutorialStep::EARTH_GRID_INFO},
    {305, TutorialStep::EARTH_MOVE_END},
    {401, TutorialStep::EARTH_SEARCH_START},
    {402, TutorialStep::EARTH_ITEM_GET_CLOSE},
    {403, TutorialStep::EARTH_ITEM_GET_CLOSE},
    {404, TutorialStep::EARTH_RUCKSACK_CLOSE},
    {405, TutorialStep::EARTH_LOOK_ENEMY},
    {406, TutorialStep::EARTH_GET_BARRIER},
    {407, TutorialStep::EARTH_SET_BARRIER},
    {408, TutorialStep::EARTH_BARRIER_END},
    {501, TutorialStep::EARTH_CRIBNOTES04_END},
    {502, TutorialStep::EARTH_RETURN_END},
    {601, TutorialStep::EARTH_RETURN_COMPLETE},
    {602, TutorialStep::QUEST_SHOW_LIST},
    {603, TutorialStep::QUEST_DELIVERED_ITEM},
    {604, TutorialStep::QUEST_PUSH_NEXT},
    {605, TutorialStep::QUEST_COMPLETE},
    {701, TutorialStep::NAME_INPUT_START},
    {702, TutorialStep::NAME_INPUT_END},
    {703, TutorialStep::NAME_CONFIRM},
    {704, TutorialStep::FIRST_TUTORIAL_FINISH},
    {706, TutorialStep::FIRST_TUTORIAL_COMPLETE},
    {801, TutorialStep::SECOND_TUTORIAL_READY},
    {901, TutorialStep::SECOND_TUTORIAL_START},
    {902, TutorialStep::LABO_SHOW_LIST},
    {903, TutorialStep::LABO_LIST_SELECT},
    {1001, TutorialStep::LABO_ROULETTE},
    {1002, TutorialStep::LABO_USE_CARD_SELECT_WAIT},
    {1003, TutorialStep::LABO_USE_CARD_COMPLETE},
    {1004, TutorialStep::LABO_ROULETTE_END},
    {1005, TutorialStep::LABO_ROULETTE_COMPLETE},
    {1006, TutorialStep::SECOND_TUTORIAL_END},
    {1101, TutorialStep::TUTORIAL_COMPLETE},
    {1111, TutorialStep::TUTORIAL_LAST},
    {1299, TutorialStep::MAKE_SYMBOL_FINISH},
};

} // namespace

int Tutorial::checkProgress(int progress) {
    if (progress > LAST_PROGRESS_BEFORE_GOD_MESSAGES) {
        return progress;
    }
    for (const auto& [saved, resumeAt] : RESUME_STEPS) {
        if (saved == progress) {
            return resumeAt;
        }
    }
    const bool isMakingSymbol = progress >= TutorialStep::MAKE_SYMBOL && progress < TutorialStep::MAKE_SYMBOL_FINISH;
    return isMakingSymbol ? TutorialStep::MAKE_SYMBOL : 0;
}

void Tutorial::init(int /*value*/) {
    set_step(0);
    GameConfig::transmission->tutorialServiceNowTutorialProgress(bind(this, &Tutorial::progressResult));
}

bool Tutorial::progressResult(const ServiceResult& answer) {
    if (step == 0) {
        set_step(answer.succeeded() ? checkProgress(answer["progress"].toInt()) : 0);
    }
    if (step == 0) {
        GameConfig::splash->openPrologue();
    }
    EarthFieldFieldMoveWait = step < EarthFieldConstStep;
    PageManager::basic->showTransitionComplete();
    return true;
}

void Tutorial::set_step(int value) {
    step = value;
    if (!tutorialInit) {
        return;
    }
    PageManager::forumList->set_tutorial(step);
    PageManager::zevudize->set_tutorial(step);
    PageManager::earth->set_tutorial(step);
    PageManager::bar->set_tutorial(step);
    PageManager::questList->set_tutorial(step);
    PageManager::questDetail->set_tutorial(step);
    PageManager::labo->set_tutorial(step);
    PageManager::mailList->set_tutorial(step);
    PageManager::basic->set_tutorial(step);
    GameConfig::fieldMap->set_tutorial(step);
}

void Tutorial::setReturnPoint() {
    tutorialInit = true;
    set_step(step);
}

void Tutorial::changePage(const Ref<PageBase>& page) {
    if (MainView::instance->nowPage.get() != page.get()) {
        MainView::instance->changePage(page);
    }
}

void Tutorial::step00_1() {
    MainView::instance->set_touchable(true);
}

} // namespace game
