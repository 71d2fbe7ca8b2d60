#pragma once

#include "game/Prelude.h"
#include "game/common/ModeType.h"
#include "game/common/StateType.h"
#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

#include <optional>

namespace game {

class FriendInformation;
class InitializeData;
class Node;
class ServiceResult;
class SyncData;

/// The game's controller. It runs the clocks and the idle sleep at every frame, opens the alerts, and turns what the
/// player does on Earth into server calls and their answers into what the field and the Earth page show.
class GameLogic : public Object {
public:
    GameLogic();

    // Start-up, clocks and sleep.

    /// Begins the chain of calls that loads the player's state.
    void viewInitializeComplete();
    /// The end of that chain: starts the frames, and resumes the active stage or opens the home.
    void initialize(const Ref<InitializeData>& stage, const Ref<SyncData>& sync);
    void setUser();
    /// Shows the stamina in the header, and with it the seconds to the next point unless they are 0.
    void setStamina(int value, int countdown = 0);
    ModeType set_nowMode(ModeType value) { return nowMode.emplace(value); }
    StateType set_nowState(StateType value) { return nowState.emplace(value); }

    // Alerts. Each of them hides the busy indicator.

    /// These two offer to send the failed call again.
    void transmissionError(const Value& fault);
    void connectionError(const Value& code);
    /// A refusal that the game cannot go on from.
    void resultError(const Value& answer);
    /// Takes a reloaded player status: stores it and hides the busy indicator, or on a refusal calls `resultError`.
    /// Returns whether the status was taken.
    bool takeReloadedStatus(const ServiceResult& answer);
    /// A message whose OK lets a held queue move on.
    void alert(const std::string& message, const Value& extra = {});
    /// `endDate` is in seconds since the Unix epoch.
    void maintenance(const std::string& notice, double endDate);
    void systemUpdate(const std::string& notice, const std::string& url);

    // Earth: arriving and leaving.

    void selectMap(int stageId);
    void setMap(int mapId);
    void onChangeEarth();
    void arriveEarth();
    void idlingOff();
    /// Holds or frees the field's enemies while a page covers it; nothing happens when no field is built.
    void pauseEnemies(bool value);
    /// The same for the enemies and the player's figure together.
    void pauseField(bool value);
    void earthOpeningAnimation();
    void returnHome();

    // Earth: moving.

    void searchRoute();
    void setNextPoint();
    void selectRoute(int num, Point playerPoint);
    void leftRoute();
    void rightRoute();
    void decideRoute();
    void cancelRoute();
    void moveCancel();
    void moveComplete(const Ref<Node>& node);
    void setPlayerNowNode(const Ref<Node>& node);

    // Earth: searching, enemies and towns.

    void search();
    void searchComplete();
    void enemyCatchReady(int enemyId);
    void enemyCatchStart(const ServiceResult& answer);
    void enemyCatchComplete(int enemyId);
    void enemyCatchEnd(const ServiceResult& answer);
    void catchNext();
    void blockInfo(const Ref<Node>& node, const std::vector<Ref<FriendInformation>>& friends);
    const Value& getShopList() const { return shopList; }
    void buyRecipe(int recipeId);

    /// Both are unset until the first stage or the home has been reached.
    std::optional<ModeType> nowMode;
    std::optional<StateType> nowState;
    Ref<InitializeData> initializeData;
    /// Empty while no stage has been entered in this run.
    Ref<SyncData> syncData;
    Ref<Node> playerNowNode;
    /// The offer of the town that the player stands in; absent elsewhere.
    Value shopList;
    /// What the latest search has found; unset until its answer is in.
    std::optional<int> searchType;
    /// True until the ship first leaves or returns: a stage entered meanwhile is resumed, without the landing.
    bool startEarth = true;
    /// The tutorial has been given its return point.
    bool tutorialInit = false;
    /// Milliseconds to a game second.
    int secondPitch = 1000;

private:
    bool onHomeServiceGetPlayerStatusResult(const ServiceResult& answer);
    void openHome();
    void update();
    void updateClocks();
    void updateSleep();

    bool onStageServiceMoveStartResult(const ServiceResult& answer);
    void moveRouteStart();
    bool onStageServiceSyncDataResult(const ServiceResult& answer);
    bool onStageServiceMoveEndResult(const ServiceResult& answer);
    bool onStageServiceSearchStartResult(const ServiceResult& answer);
    bool onStageServiceSearchEndResult(const ServiceResult& answer);
    void showFind();
};

} // namespace game
