#pragma once

#include "game/view/ui/home/Ranking.h"
#include "game/view/ui/home/SymbolBalloon.h"
#include "game/view/ui/page/PageBase.h"

namespace game {

class ServiceResult;

/// The home page: the goal banner and the friend ranking over the space view. Every load asks the server for the news
/// and spreads them; a full load also opens the pop-ups that are waiting for the player.
class HomeTop : public PageBase {
public:
    using PageBase::PageBase;

    void init() override;
    /// The page lives for the whole run.
    void dispose() override {}
    /// A reload only refreshes the badges, the open recipes and the bonus stars.
    void loadPage(bool relord = false) override;
    void pageStart() override;

    /// Shows the ranking once the opening tutorial is over. Does nothing after a reload.
    void setRanking();

    /// Queues the planet's level-up for the next full load.
    void homeLvUp(int lv);
    /// Queues the area level-up for the next full load, or with `open` shows it at once.
    void areaLevelUp(int lv, bool open = false);
    /// The area level-up has closed: a planet level-up that fell due with it has its turn.
    void onAreaLevelUpClosed();

    Ref<SymbolBalloon> symbolBalloon;
    Ref<Ranking> ranking;
    /// A hidden-recipe notice is open, and holds back the next.
    bool isHiddenRecipeCloseCheck = false;

private:
    bool homeServiceCheckHomeResult(const ServiceResult& answer);
    void setBadges(const Value& newCheck);
    void recordOpenRecipes(const Value& openRecipe);
    void recipeCheck();
    void setBonusStars(const Value& symbolBonus);
    void openPopUps();
    void openAreaLevelUp();
    void openPlanetLevelUp();
    void symbolCheck();
    bool homeServiceSaveCheckSymbolResult(const ServiceResult& answer);
    bool progressResult(const ServiceResult& answer);

    bool isStageLevelUp = false;
    int earthLv = 2;
    bool isHomeLevelUp = false;
    bool isPlanetBehindArea = false;
    int nextLv = 1;
    bool isHiddenRecipeOpen = false;
    int nextHiddenRecipeOpen = 0;
};

} // namespace game
