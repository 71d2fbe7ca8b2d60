#pragma once

#include "game/model/transmission/ServiceResult.h"

#include <deque>
#include <optional>

namespace platform {
class NetConnection;
class NetStatusEvent;
} // namespace platform

namespace game {

class ConnectionObject;
class InitializeData;
class SyncData;
struct CallParameters;

/// The link to the game server: one operation for each call, and the queue that sends them one at a time, in order.
/// Most operations show the busy indicator, which their result callback hides. A waiting call keeps its callback's
/// owner alive.
class Transmission : public Object {
public:
    using OnResult = const ResultCallback&;
    using OnFault = const FaultCallback&;
    using OptionalText = std::optional<std::string>;

    Transmission();

    void setConnection();
    /// `accountGuid` is none for a new player; `os` is the client number.
    void login(const Value& accountGuid, int os, OnResult onResult, OnFault onFault = {});
    /// Takes over, and stores, whichever of the two is not none.
    void setGuid(const Value& newGuid, const Value& newToken);

    /// Lets the queue move on if a result callback is holding it. A call that still awaits its answer stays.
    void endConnection();
    /// Sends the call in flight again.
    void retryConnection();
    /// True from the sending of a call until the queue has moved on from it.
    bool get_isConnect() const { return static_cast<bool>(nowConnection); }

    // The link handles these answers itself: the first three run the chain that ends in `GameLogic::initialize`, and
    // the enemies' go on to `GameLogic::enemyCatchStart` and `enemyCatchEnd`.
    void homeServiceGetPlayerStage();
    void homeServiceSelectStage(int stageId);
    void stageServiceInit();
    void stageServiceTouchAI(int aiid);
    void stageServiceAttackAI(int aiid);

    /// Sends nothing, and reports success before it returns.
    void homeServiceSaveCheckSymbol(OnResult onResult, OnFault onFault = {});

    // Login
    void testToken(OnResult onResult, OnFault onFault = {});

    // Home
    void homeServiceGetMasterDB(OnResult onResult, OnFault onFault = {});
    void homeServiceGetPlayerStatus(OnResult onResult, OnFault onFault = {});
    void homeServiceGetPlayerItemBox(OnResult onResult, OnFault onFault = {});
    void homeServiceCheckHome(OnResult onResult, OnFault onFault = {});
    void homeServiceGetClearRanking(OnResult onResult, OnFault onFault = {});
    void homeServiceOpenMessageBox(OnResult onResult, OnFault onFault = {});
    void homeServiceReadMessage(int messageId, OnResult onResult, OnFault onFault = {});
    void homeServiceReadAllMessage(OnResult onResult, OnFault onFault = {});
    void homeServiceSellItem(int itemId, int itemNum, int star, OnResult onResult, OnFault onFault = {});
    /// `type` is 1 for Facebook, 2 for Twitter.
    void homeServiceShare(int type, OnResult onResult, OnFault onFault = {});
    void homeServiceTouchSymbolBonus(int itemId, OnResult onResult, OnFault onFault = {});
    void homeServiceGetGuideBook(OnResult onResult, OnFault onFault = {});
    void homeServiceLoadCheckSymbol(OnResult onResult, OnFault onFault = {});

    // Stage
    void stageServiceSyncData(OnResult onResult, OnFault onFault = {});
    void stageServiceMoveStart(const std::string& keyNodeJson, const std::string& allNodeJson, OnResult onResult,
                               OnFault onFault = {});
    void stageServiceMoveEnd(int nodeid, OnResult onResult, OnFault onFault = {});
    void stageServiceSearchStart(OnResult onResult, OnFault onFault = {});
    void stageServiceSearchEnd(int nodeid, OnResult onResult, OnFault onFault = {});
    void stageServiceGetTrunk(OnResult onResult, OnFault onFault = {});
    /// Each text is a JSON array of the identifiers to throw away.
    void stageServiceRemoveTrunk(const OptionalText& itemId, const OptionalText& cardId, OnResult onResult,
                                 OnFault onFault = {});
    /// `json` lists what the delivery tool is to send home.
    void stageServiceUseTool(int toolId, int num, const OptionalText& json, OnResult onResult, OnFault onFault = {});
    void stageServiceUseToolShiroUsa(int toolId, int num, const OptionalText& items, OnResult onResult,
                                     OnFault onFault = {});
    void stageServiceGetNodeDetail(int nodeid, const std::string& friends, OnResult onResult, OnFault onFault = {});
    void stageServiceGetOtherPlayerDetail(int friendid, OnResult onResult, OnFault onFault = {});
    void stageServiceBuy(int nodeid, int recipeId, int cardId, OnResult onResult, OnFault onFault = {});
    void stageServicePresentRequest(int friendId, std::optional<int> itemId, std::optional<int> cardId,
                                    OnResult onResult, OnFault onFault = {});
    void stageServiceStageRetire(OnResult onResult, OnFault onFault = {});
    void stageServiceStageReturn(OnResult onResult, OnFault onFault = {});

    // Laboratory
    void laboServiceGetSynthesisList(OnResult onResult, OnFault onFault = {});
    void laboServiceGetRoulette(int recipeId, OnResult onResult, OnFault onFault = {});
    void laboServiceUseCard(int recipeId, int cardId, OnResult onResult, OnFault onFault = {});
    void laboServiceExecuteSynthesis(int recipeId, int num, OnResult onResult, OnFault onFault = {});

    // Quests
    void questServiceGetQuestList(OnResult onResult, OnFault onFault = {});
    void questServiceGetEventQuest(OnResult onResult, OnFault onFault = {});
    void questServiceQuestClear(int questId, int deliveryNum, int deliveryStarNum, OnResult onResult,
                                OnFault onFault = {});
    void questServiceEventQuestClear(int eventQuestId, int deliveryNum, int deliveryStarNum, OnResult onResult,
                                     OnFault onFault = {});

    // Shop
    void shopServiceBuyTool(int toolId, int num, OnResult onResult, OnFault onFault = {});
    void shopServiceBuyCard(int cardId, int num, OnResult onResult, OnFault onFault = {});

    // Friends
    void friendServiceGetFriendData(OnResult onResult, OnFault onFault = {});
    void friendServiceGetFriendHomeDataList(OnResult onResult, OnFault onFault = {});
    void friendServiceSearchFriend(const std::string& playerName, OnResult onResult, OnFault onFault = {});
    void friendServiceSendFriendRequest(int friendId, OnResult onResult, OnFault onFault = {});
    void friendServiceAllowRequest(int requestId, OnResult onResult, OnFault onFault = {});
    void friendServiceDenyRequest(int requestId, OnResult onResult, OnFault onFault = {});
    void friendServiceDeleteFriend(int friendId, OnResult onResult, OnFault onFault = {});
    void friendServiceTouchFriendHomeBonus(int friendId, OnResult onResult, OnFault onFault = {});

    // Options and tutorial
    void optionServiceEditPlayerName(const std::string& name, OnResult onResult, OnFault onFault = {});
    void tutorialServiceNowTutorialProgress(OnResult onResult, OnFault onFault = {});
    void tutorialServiceUpdateTutorial(int progress, OnResult onResult, OnFault onFault = {});

private:
    friend class ConnectionObject;
    using ChainStep = void (Transmission::*)(const ServiceResult&);

    void call(std::string service, CallParameters parameters, OnResult onResult, OnFault onFault = {});
    void callBusy(std::string service, CallParameters parameters, OnResult onResult, OnFault onFault = {});
    void stocConnect(const Ref<ConnectionObject>& connection);
    void startConnection();
    void netStatusHandler(const NetStatusEvent& report);
    void securityErrorHandler(const NetStatusEvent& event);

    /// A result callback for which a refusal is fatal, and which otherwise runs `step` and moves on.
    ResultCallback onSuccess(ChainStep step);
    void onStageSelected(const ServiceResult& answer);
    void onPlayerStage(const ServiceResult& answer);
    void onStageInit(const ServiceResult& answer);
    void onInitialSync(const ServiceResult& answer);
    void onItemBox(const ServiceResult& answer);
    void onSynthesisList(const ServiceResult& answer);
    void onTouchAI(const ServiceResult& answer);
    void onAttackAI(const ServiceResult& answer);

    std::string host;
    Value guid = "2";
    Value token;
    Ref<NetConnection> con;
    std::deque<Ref<ConnectionObject>> connections;
    Ref<ConnectionObject> nowConnection;
    Ref<InitializeData> initializeData;
    Ref<SyncData> syncData;
};

} // namespace game
