/*
 * Turns the server's home answer into badges, queued notices and pop-ups. loadPage sends the
 * request, and homeServiceCheckHomeResult spreads the answer: badges, newly open recipes, bonus
 * stars, and on a full load the pop-ups and the symbol check. Level-ups reported through homeLvUp
 * and areaLevelUp wait in flags until openPopUps takes them, area first, then planet, then hidden
 * recipe. The local store keeps the open recipes, while SymbolMap keeps what has been announced or
 * played, for recipes and symbols alike.
 */
#include "game/view/ui/home/HomeTop.h"

#include "game/component/PartsManager.h"
#include "game/core/GameLogic.h"
#include "game/model/datas/UserData.h"
#include "game/model/transmission/Transmission.h"
#include "game/model/types/ItemId.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/home/Cosmos.h"
#include "game/view/ui/home/HiddenRecipe.h"
#include "game/view/ui/home/HiddenRecipeOpen.h"
#include "game/view/ui/home/LevelUp.h"
#include "game/view/ui/home/SymbolMap.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/home/ZevudizeLevelUp.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/tutorial/MessageFrame.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/base/Loop.h"
#include "platform/display/Image.h"
#include "platform/store/LocalStore.h"

namespace game {

namespace {

/// The local store's record of every recipe that the server has reported as open.
constexpr std::string_view RECIPE_MAP = "recipeMap";

} // namespace

void HomeTop::init() {
    PageBase::init();
    symbolBalloon = make<SymbolBalloon>();
    PartsManager::place(this, symbolBalloon, 0, 193);
    ranking = make<Ranking>();
    PartsManager::place(this, ranking, 15, GameConfig::stageHeight - 200);
}

// The kind of load is kept in a field because the answer comes back through a callback, and
// setRanking reads it too.
void HomeTop::loadPage(bool relord) {
    symbolBalloon->setData();
    isRelord = relord;
    GameConfig::transmission->homeServiceCheckHome(bind(this, &HomeTop::homeServiceCheckHomeResult));
}

void HomeTop::pageStart() {
    PageManager::zevudize->set_touchable(true);
    ranking->set_touchable(true);
}

void HomeTop::setRanking() {
    // A hidden-recipe notice that opened first keeps the strip hidden until it closes, and so does a message of the
    // tutorial or of the god until its frame closes.
    if (!isRelord && !isHiddenRecipeCloseCheck) {
        // The comparison below relies on TutorialStep listing its steps in the order of play.
        const Tutorial& tutorial = *GameConfig::tutorial;
        ranking->set_visible(tutorial.step >= TutorialStep::FIRST_TUTORIAL_COMPLETE &&
                             !tutorial.messageFrame->get_visible());
    }
}

void HomeTop::homeLvUp(int lv) {
    nextLv = lv;
    isHomeLevelUp = true;
}

// With `open`, an area level-up still in the queue is dropped: the flag is cleared and the new
// level overwrites earthLv.
void HomeTop::areaLevelUp(int lv, bool open) {
    earthLv = lv;
    isStageLevelUp = !open;
    if (open) {
        openAreaLevelUp();
    }
}

void HomeTop::onAreaLevelUpClosed() {
    // The flag is cleared as it is read, so an area level-up that closes with no planet behind it
    // opens nothing.
    if (std::exchange(isPlanetBehindArea, false)) {
        // The root view must first finish closing, or its dimming board would stay over the planet.
        Loop::post(bind(this, &HomeTop::openPlanetLevelUp));
    }
}

// The order matters: recordOpenRecipes must run before recipeCheck, which reads the stored map,
// and recipeCheck before openPopUps, which reads the notice it queued. After a failed answer the
// queued level-ups stay in their flags for a later full load.
bool HomeTop::homeServiceCheckHomeResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    PageManager::waitWindow->wait(false);

    setBadges(answer["newCheck"]);
    if (!answer["openRecipe"].isNone()) {
        recordOpenRecipes(answer["openRecipe"]);
        recipeCheck();
    }
    setBonusStars(answer["symbolBonus"]);
    if (GameConfig::tutorial->step == TutorialStep::EARTH_RETURN_WAIT) {
        GameConfig::tutorial->earthReturnComplete();
    }
    if (!isRelord) {
        openPopUps();
        symbolCheck();
        isRelord = false;
    }
    return true;
}

// A kind counts as news when its value is 1. The quest and friend kinds light two marks apiece,
// one of them held by zevudize.
void HomeTop::setBadges(const Value& newCheck) {
    const auto hasNews = [&](std::string_view kind) { return newCheck[kind].toNumber() == 1; };

    PageManager::basic->mailNewMark->set_visible(hasNews("message"));
    PageManager::basic->forumMark->set_visible(hasNews("quest"));
    PageManager::zevudize->barBatch->set_visible(hasNews("quest"));
    PageManager::myHome->friendNewMark->set_visible(hasNews("friend"));
    PageManager::zevudize->myHomeBatch->set_visible(hasNews("friend"));
    PageManager::zevudize->laboBatch->set_visible(hasNews("recipe"));

    // The server starts the second tutorial by a mail, and moves the saved progress on when it sends it.
    if (hasNews("message") && GameConfig::tutorial->step == TutorialStep::FIRST_TUTORIAL_COMPLETE) {
        GameConfig::transmission->tutorialServiceNowTutorialProgress(bind(this, &HomeTop::progressResult));
    }
}

void HomeTop::recordOpenRecipes(const Value& openRecipe) {
    for (const Value& entry : openRecipe.items()) {
        if (entry.toNumber() <= 0) {
            continue;
        }
        // Fetched for positive entries only, so an answer without one does not create the map.
        Value& recipeMap = GameConfig::shared_obj->edit(RECIPE_MAP);
        if (recipeMap.isNone()) {
            recipeMap = Value::record();
        }
        const int id = entry.toInt();
        // The companion is left out because the notice for WITH_COMPANION names both recipes. An
        // id already in the map keeps its entry.
        if (id != HiddenRecipe::COMPANION && !recipeMap.has(id)) {
            recipeMap.set(id, false);
        }
    }
}

// Queues at most one notice per call: the first in HIDDEN_RECIPES order that is open and not yet
// marked in SymbolMap. If 21912 and 20064 are both waiting, 20064 is taken, and 21912 has its turn
// in a call after openPopUps has cleared isHiddenRecipeOpen.
void HomeTop::recipeCheck() {
    const Value recipeMap = GameConfig::shared_obj->get(RECIPE_MAP);
    if (isHiddenRecipeOpen || recipeMap.isNone()) {
        return;
    }
    SymbolMap::create();
    for (const HiddenRecipe& recipe : HIDDEN_RECIPES) {
        if (recipeMap.has(recipe.id) && !SymbolMap::isPlayed(recipe.id)) {
            // Marked as soon as it is queued, so that a later check moves on to the next recipe.
            SymbolMap::set(recipe.id, true);
            nextHiddenRecipeOpen = recipe.id;
            isHiddenRecipeOpen = true;
            return;
        }
    }
}

void HomeTop::setBonusStars(const Value& symbolBonus) {
    auto& stars = GameConfig::userData->homeData.symbolBonus;
    // The answer replaces the list, so the old stars go first, and the cosmos is told once the new
    // list is complete.
    stars.clear();
    for (const Value& entry : symbolBonus.items()) {
        if (!entry.isNone()) {
            stars.push_back({entry["bonusStarId"].toInt(), entry["isGet"].toBool()});
        }
    }
    PageManager::cosmos->setStar();
}

void HomeTop::openPopUps() {
    // Both flags are taken before anything opens, so a queued level-up is shown once. With area
    // and planet both due, only the area page opens here, and onAreaLevelUpClosed opens the
    // planet's after it.
    const bool area = std::exchange(isStageLevelUp, false);
    const bool planet = std::exchange(isHomeLevelUp, false);
    if (area) {
        openAreaLevelUp();
    }
    if (planet) {
        // The status may already carry the new level, but the player is to see the planet grow.
        PageManager::zevudize->setLevel(nextLv - 1);
        isPlanetBehindArea = area;
        if (!area) {
            openPlanetLevelUp();
        }
    }
    // A recipe notice gives way to a level-up and stays queued for a later full load. The close
    // flag is set before the page changes, so setRanking already leaves the strip hidden.
    if (!area && !planet && isHiddenRecipeOpen && !isHiddenRecipeCloseCheck) {
        isHiddenRecipeOpen = false;
        isHiddenRecipeCloseCheck = true;
        PageManager::hiddenRecipeOpne->setId(nextHiddenRecipeOpen);
        changeSubPage(PageManager::hiddenRecipeOpne);
    }
}

void HomeTop::openAreaLevelUp() {
    // The status, the header and the pop-up all take the level from earthLv, so they agree.
    GameConfig::userData->status->openStageStatusLevel = earthLv;
    PageManager::basic->setLevel(earthLv);
    PageManager::levelUp->setLevel(earthLv);
    changeSubPage(PageManager::levelUp);
}

void HomeTop::openPlanetLevelUp() {
    PageManager::zevudizeLevelUp->setLevel(nextLv);
    changeSubPage(PageManager::zevudizeLevelUp);
}

// Looks for symbols that the player owns but has not played. An id is entered in SymbolMap as
// false at first sight, so the tutorial message for symbol 1 is asked for once, while the badge
// comes back on later full loads until the symbol is played.
void HomeTop::symbolCheck() {
    const PlayerStatus& status = *GameConfig::userData->status;
    if (!status.hasItemStatuses) {
        return;
    }
    for (int number = 1; number <= ItemId::SYMBOL_COUNT; ++number) {
        const int id = ItemId::SYMBOL_BASE + number;
        const auto symbol = status.itemStatusMap.get(id);
        if (!symbol || !symbol->isGetItem || SymbolMap::isPlayed(id)) {
            continue;
        }
        // Has to come after setBadges, which sets the same badge from the friend news alone.
        PageManager::zevudize->myHomeBatch->set_visible(true);
        if (!SymbolMap::has(id)) {
            SymbolMap::set(id, false);
            if (number == 1) {
                GameConfig::tutorial->symbolMessage10001();
            }
        }
    }
    GameConfig::shared_obj->flush();
    GameConfig::transmission->homeServiceSaveCheckSymbol(bind(this, &HomeTop::homeServiceSaveCheckSymbolResult));
}

bool HomeTop::homeServiceSaveCheckSymbolResult(const ServiceResult& answer) {
    if (!answer.succeeded()) {
        GameConfig::gameLogic->resultError(answer);
        return false;
    }
    PageManager::waitWindow->wait(false);
    return true;
}

bool HomeTop::progressResult(const ServiceResult& answer) {
    PageManager::waitWindow->wait(false);
    // Mail alone does not start the second tutorial: the saved progress must also map to its ready
    // step.
    if (Tutorial::checkProgress(answer["progress"].toInt()) == TutorialStep::SECOND_TUTORIAL_READY) {
        GameConfig::tutorial->secondTutorialReady();
    }
    return true;
}

} // namespace game
