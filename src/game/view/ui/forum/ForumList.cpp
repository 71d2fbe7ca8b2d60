/*
 * Runs the quest board from opening to closing. Loading pauses the field and asks for the event
 * quests; their answer either leads to a second request, for the daily quests, or fills the list
 * at once. Both answers pass through takeQuests, which stores them in the shared user data, and
 * setList draws the rows from there. Ending the page marks it shut, so that a late answer is
 * dropped, and lets the field run again.
 */
#include "game/view/ui/forum/ForumList.h"

#include "game/component/CommonPage.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/common/ListScrollPanel.h"
#include "game/view/ui/forum/ForumListItem.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/tutorial/Tutorial.h"

namespace game {

namespace {

/// The board's strip stands lower than the bar's.
constexpr double STRIP_Y = CommonPage::STRIP_Y + 60;
constexpr double FRAME_Y = 316;
constexpr double FRAME_HEIGHT = 824;

} // namespace

void ForumList::init() {
    PageSubBase::init();
    set_alpha(0);
    CommonPage::addFrame(this, FRAME_Y, FRAME_HEIGHT);
    CommonPage::addTitle(this, "ForumTopLabelTitle", STRIP_Y);
    scrollPanel = make<ListScrollPanel>(this, 20, 334, 680, 700, 0, 20);
    backBt = CommonPage::addBackButton(this, bind(this, &ForumList::onClosePage));
}

void ForumList::loadPage(bool relord) {
    GameConfig::fieldMap->enemyPause(true);
    GameConfig::fieldMap->playerPause(true);
    // The parts are built on the first load only; later loads find them in place.
    if (!initFlag) {
        init();
    }
    PageSubBase::loadPage(relord);
    // Must be cleared before an answer arrives, or takeQuests would drop it as belonging to a
    // closed board.
    isShut = false;
    GameConfig::userData->questDatas.clear();
    GameConfig::transmission->questServiceGetEventQuest(bind(this, &ForumList::onQuestServiceGetEventQuestResult));
}

bool ForumList::onQuestServiceGetEventQuestResult(const ServiceResult& answer) {
    return takeQuests(answer, true);
}

bool ForumList::onQuestServiceGetQuestListResult(const ServiceResult& answer) {
    return takeQuests(answer, false);
}

bool ForumList::takeQuests(const ServiceResult& answer, bool events) {
    // Checked before isShut, so an error is reported even when the board has already closed.
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    // An answer that comes after the board has ended belongs to no list.
    if (isShut) {
        PageManager::waitWindow->wait(false);
        return true;
    }
    GameConfig::userData->setQuestDatas(answer);
    // The daily quests follow the event quests once the tutorial is over.
    if (events && GameConfig::tutorial->step >= Tutorial::questConstStep) {
        GameConfig::transmission->questServiceGetQuestList(bind(this, &ForumList::onQuestServiceGetQuestListResult));
    } else {
        setList();
    }
    return true;
}

void ForumList::setList() {
    const auto& quests = GameConfig::userData->questDatas;
    scrollPanel->fill(quests.size(), [&](int index) {
        // A row already at this index is used again, and a new one is made only where there is
        // none. Either way it then takes the quest of that index.
        Ref<ForumListItem> row = scrollPanel->plateAt<ForumListItem>(index);
        if (!row) {
            row = make<ForumListItem>();
            row->list = this;
        }
        row->setObject(quests[index]);
        return row;
    });
    scrollPanel->fastOpen();
    PageManager::waitWindow->wait(false);
}

void ForumList::startOpenTransition() {
    scrollPanel->fastOpen();
    PageSubBase::startOpenTransition();
}

void ForumList::onClosePage() {
    PageManager::home->loadPage(true);
    changeSubPage(PageManager::subBlank);
}

void ForumList::pageEnd() {
    // The two pauses set in loadPage are lifted below; a way out that skipped this would leave the
    // field at rest.
    isShut = true;
    scrollPanel->clearItems();
    GameConfig::fieldMap->enemyPause(false);
    GameConfig::fieldMap->playerPause(false);
}

void ForumList::clearSelectList() {
    // There is no panel until the first load has run init.
    if (scrollPanel) {
        scrollPanel->clearSelectList();
    }
}

} // namespace game
