/*
 * Maps each operation of the link to a service name and up to three parameters. The server tells
 * parameters apart by position, so their order in the braces is part of the protocol and need not
 * be checked by the compiler, as many are plain ints. Operations that go through `callBusy` show
 * the busy indicator, and those that go through `call` leave it as it is. Both put the call in the
 * shared queue and return without waiting for the answer. `homeServiceSaveCheckSymbol` is the
 * exception, for it bypasses the queue.
 */
#include "game/model/transmission/ConnectionObject.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"

namespace game {

namespace {

// Keeps an absent value apart from a present one such as 0, and gives it a slot of its own so that
// the parameters after it do not shift.
template <class T>
Value orNull(const std::optional<T>& value) {
    return value ? Value(*value) : Value(nullptr);
}

} // namespace

// The callback runs inside this call, ahead of any calls still queued. Its return value is ignored
// because there is no queued call to release, but it still has to hide the indicator shown here.
void Transmission::homeServiceSaveCheckSymbol(OnResult onResult, OnFault /*onFault*/) {
    PageManager::waitWindow->wait(true);
    onResult(ServiceResult(Value::record({{"result", true}})));
}

// Needs no parameters, because every call already starts with the guid and the token. If the
// answer brings a new pair, the link has adopted it by the time `onResult` runs.
void Transmission::testToken(OnResult onResult, OnFault onFault) {
    call("AMFLoginService.tokenTest", {}, onResult, onFault);
}

// Does not touch the indicator, so a caller that wants one must show it itself. The same holds for
// the player status below.
void Transmission::homeServiceGetMasterDB(OnResult onResult, OnFault onFault) {
    call("AMFHomeService.getMasterDB", {}, onResult, onFault);
}

void Transmission::homeServiceGetPlayerStatus(OnResult onResult, OnFault onFault) {
    call("AMFHomeService.getPlayerStatus", {}, onResult, onFault);
}

// From here on the indicator is shown as soon as the call is queued, so `onResult` must hide it on
// a refusal as well as on success.
void Transmission::homeServiceGetPlayerItemBox(OnResult onResult, OnFault onFault) {
    callBusy("AMFHomeService.getPlayerItemBox", {}, onResult, onFault);
}

void Transmission::homeServiceCheckHome(OnResult onResult, OnFault onFault) {
    callBusy("AMFHomeService.checkHome", {}, onResult, onFault);
}

void Transmission::homeServiceGetClearRanking(OnResult onResult, OnFault onFault) {
    callBusy("AMFHomeService.getClearRanking", {}, onResult, onFault);
}

void Transmission::homeServiceOpenMessageBox(OnResult onResult, OnFault onFault) {
    callBusy("AMFHomeService.openMessageBox", {}, onResult, onFault);
}

// Takes one message's identifier, whereas `homeServiceReadAllMessage` has its own service and
// sends none.
void Transmission::homeServiceReadMessage(int messageId, OnResult onResult, OnFault onFault) {
    callBusy("AMFHomeService.readMessage", {messageId}, onResult, onFault);
}

void Transmission::homeServiceReadAllMessage(OnResult onResult, OnFault onFault) {
    callBusy("AMFHomeService.readAllMessage", {}, onResult, onFault);
}

// The server gets `star` as a flag, not as a number: item 12, count 3 and star 1 are sent as 12,
// 3, true.
void Transmission::homeServiceSellItem(int itemId, int itemNum, int star, OnResult onResult, OnFault onFault) {
    callBusy("AMFHomeService.sellItem", {itemId, itemNum, star != 0}, onResult, onFault);
}

// The number is sent unchecked, so callers must keep to the documented codes.
void Transmission::homeServiceShare(int type, OnResult onResult, OnFault onFault) {
    callBusy("AMFHomeService.share", {type}, onResult, onFault);
}

void Transmission::homeServiceTouchSymbolBonus(int itemId, OnResult onResult, OnFault onFault) {
    callBusy("AMFHomeService.touchSymbolBonus", {itemId}, onResult, onFault);
}

void Transmission::homeServiceGetGuideBook(OnResult onResult, OnFault onFault) {
    callBusy("AMFHomeService.getGuideBook", {}, onResult, onFault);
}

void Transmission::homeServiceLoadCheckSymbol(OnResult onResult, OnFault onFault) {
    callBusy("AMFHomeService.loadCheckSymbol", {}, onResult, onFault);
}

void Transmission::stageServiceSyncData(OnResult onResult, OnFault onFault) {
    callBusy("AMFStageService.syncData", {}, onResult, onFault);
}

// Both texts must already be JSON, since they are sent as they stand. The start of a move leaves
// the indicator alone, while `stageServiceMoveEnd` shows it.
void Transmission::stageServiceMoveStart(const std::string& keyNodeJson, const std::string& allNodeJson,
                                         OnResult onResult, OnFault onFault) {
    call("AMFStageService.moveStart", {keyNodeJson, allNodeJson}, onResult, onFault);
}

void Transmission::stageServiceMoveEnd(int nodeid, OnResult onResult, OnFault onFault) {
    callBusy("AMFStageService.moveEnd", {nodeid}, onResult, onFault);
}

// Names no node. The node is given only at the end of the search, and only that call shows the
// indicator.
void Transmission::stageServiceSearchStart(OnResult onResult, OnFault onFault) {
    call("AMFStageService.searchStart", {}, onResult, onFault);
}

void Transmission::stageServiceSearchEnd(int nodeid, OnResult onResult, OnFault onFault) {
    callBusy("AMFStageService.searchEnd", {nodeid}, onResult, onFault);
}

// Fetches without the indicator, unlike `stageServiceRemoveTrunk`, so the callbacks of the two are
// not interchangeable without care for hiding it.
void Transmission::stageServiceGetTrunk(OnResult onResult, OnFault onFault) {
    call("AMFStageService.getTrunk", {}, onResult, onFault);
}

// With only cards to throw away, say "[5]", the slots are null and "[5]". Without the null the
// card list would land in the item slot.
void Transmission::stageServiceRemoveTrunk(const OptionalText& itemId, const OptionalText& cardId, OnResult onResult,
                                           OnFault onFault) {
    callBusy("AMFStageService.removeTrunk", {orNull(itemId), orNull(cardId)}, onResult, onFault);
}

// An absent `json` is replaced by a default text here, not by null.
void Transmission::stageServiceUseTool(int toolId, int num, const OptionalText& json, OnResult onResult,
                                       OnFault onFault) {
    callBusy("AMFStageService.useTool", {toolId, num, json.value_or("")}, onResult, onFault);
}

// Calls the same service as `stageServiceUseTool` and differs only in sending null for an absent
// list. Merging the two would change what the server receives for one of them.
void Transmission::stageServiceUseToolShiroUsa(int toolId, int num, const OptionalText& items, OnResult onResult,
                                               OnFault onFault) {
    callBusy("AMFStageService.useTool", {toolId, num, orNull(items)}, onResult, onFault);
}

// `friends` is passed on as finished text, so the caller is responsible for its format.
void Transmission::stageServiceGetNodeDetail(int nodeid, const std::string& friends, OnResult onResult,
                                             OnFault onFault) {
    callBusy("AMFStageService.getNodeDetail", {nodeid, friends}, onResult, onFault);
}

void Transmission::stageServiceGetOtherPlayerDetail(int friendid, OnResult onResult, OnFault onFault) {
    callBusy("AMFStageService.getOtherPlayerDetail", {friendid}, onResult, onFault);
}

// The recipe comes before the card. Both are plain ints, so unlike in `stageServicePresentRequest`
// there is no way to leave one out as null.
void Transmission::stageServiceBuy(int nodeid, int recipeId, int cardId, OnResult onResult, OnFault onFault) {
    callBusy("AMFStageService.buy", {nodeid, recipeId, cardId}, onResult, onFault);
}

void Transmission::stageServicePresentRequest(int friendId, std::optional<int> itemId, std::optional<int> cardId,
                                              OnResult onResult, OnFault onFault) {
    // `allSlots` keeps the list at full length: friend 7 with item 12 and no card gives 7, 12,
    // null. Without it empty slots at the end could be cut off.
    callBusy("AMFStageService.presentRequest",
             {.p1 = friendId, .p2 = orNull(itemId), .p3 = orNull(cardId), .allSlots = true}, onResult, onFault);
}

// Takes the same arguments as `stageServiceStageReturn`, so only the service name separates giving
// up a stage from returning.
void Transmission::stageServiceStageRetire(OnResult onResult, OnFault onFault) {
    callBusy("AMFStageService.stageRetire", {}, onResult, onFault);
}

void Transmission::stageServiceStageReturn(OnResult onResult, OnFault onFault) {
    callBusy("AMFStageService.stageReturn", {}, onResult, onFault);
}

void Transmission::laboServiceGetSynthesisList(OnResult onResult, OnFault onFault) {
    callBusy("AMFLaboService.getSynthesisList", {}, onResult, onFault);
}

void Transmission::laboServiceGetRoulette(int recipeId, OnResult onResult, OnFault onFault) {
    callBusy("AMFLaboService.getRoulette", {recipeId}, onResult, onFault);
}

// The second slot is a card's identifier here but a count in `laboServiceExecuteSynthesis`. Both
// are ints, so a mix-up would compile.
void Transmission::laboServiceUseCard(int recipeId, int cardId, OnResult onResult, OnFault onFault) {
    callBusy("AMFLaboService.useCard", {recipeId, cardId}, onResult, onFault);
}

void Transmission::laboServiceExecuteSynthesis(int recipeId, int num, OnResult onResult, OnFault onFault) {
    callBusy("AMFLaboService.executeSynthesis", {recipeId, num}, onResult, onFault);
}

void Transmission::questServiceGetQuestList(OnResult onResult, OnFault onFault) {
    callBusy("AMFQuestService.getQuestList", {}, onResult, onFault);
}

void Transmission::questServiceGetEventQuest(OnResult onResult, OnFault onFault) {
    callBusy("AMFQuestService.getEventQuest", {}, onResult, onFault);
}

// The order is the quest, the delivered number, then the number with stars. The event variant
// keeps this order but takes an event quest's identifier.
void Transmission::questServiceQuestClear(int questId, int deliveryNum, int deliveryStarNum, OnResult onResult,
                                          OnFault onFault) {
    callBusy("AMFQuestService.questClear", {questId, deliveryNum, deliveryStarNum}, onResult, onFault);
}

void Transmission::questServiceEventQuestClear(int eventQuestId, int deliveryNum, int deliveryStarNum,
                                               OnResult onResult, OnFault onFault) {
    callBusy("AMFQuestService.eventQuestClear", {eventQuestId, deliveryNum, deliveryStarNum}, onResult, onFault);
}

// Tools and cards have separate services, so the identifier must match the kind of goods. The
// number is not checked here.
void Transmission::shopServiceBuyTool(int toolId, int num, OnResult onResult, OnFault onFault) {
    callBusy("AMFShopService.buyTool", {toolId, num}, onResult, onFault);
}

void Transmission::shopServiceBuyCard(int cardId, int num, OnResult onResult, OnFault onFault) {
    callBusy("AMFShopService.buyCard", {cardId, num}, onResult, onFault);
}

void Transmission::friendServiceGetFriendData(OnResult onResult, OnFault onFault) {
    callBusy("AMFFriendService.getFriendData", {}, onResult, onFault);
}

void Transmission::friendServiceGetFriendHomeDataList(OnResult onResult, OnFault onFault) {
    callBusy("AMFFriendService.getFriendHomeDataList", {}, onResult, onFault);
}

// The name goes out as given, with no trimming and no test for an empty text.
void Transmission::friendServiceSearchFriend(const std::string& playerName, OnResult onResult, OnFault onFault) {
    callBusy("AMFFriendService.searchFriend", {playerName}, onResult, onFault);
}

void Transmission::friendServiceSendFriendRequest(int friendId, OnResult onResult, OnFault onFault) {
    callBusy("AMFFriendService.sendFriendRequest", {friendId}, onResult, onFault);
}

// Expects the identifier of the request, not of the friend who sent it. `friendServiceDenyRequest`
// does the same, while sending a request and deleting a friend take the friend's identifier.
void Transmission::friendServiceAllowRequest(int requestId, OnResult onResult, OnFault onFault) {
    callBusy("AMFFriendService.allowRequest", {requestId}, onResult, onFault);
}

void Transmission::friendServiceDenyRequest(int requestId, OnResult onResult, OnFault onFault) {
    callBusy("AMFFriendService.denyRequest", {requestId}, onResult, onFault);
}

void Transmission::friendServiceDeleteFriend(int friendId, OnResult onResult, OnFault onFault) {
    callBusy("AMFFriendService.deleteFriend", {friendId}, onResult, onFault);
}

void Transmission::friendServiceTouchFriendHomeBonus(int friendId, OnResult onResult, OnFault onFault) {
    callBusy("AMFFriendService.touchFriendHomeBonus", {friendId}, onResult, onFault);
}

// The name is not checked here. If the server refuses it, `onResult` still runs, with
// `succeeded()` false and the server's message in `get_error()`.
void Transmission::optionServiceEditPlayerName(const std::string& name, OnResult onResult, OnFault onFault) {
    callBusy("AMFOptionService.editPlayerName", {name}, onResult, onFault);
}

void Transmission::tutorialServiceNowTutorialProgress(OnResult onResult, OnFault onFault) {
    callBusy("AMFTutorialService.nowTutorialProgress", {}, onResult, onFault);
}

// Sends the progress as given, without comparing it to what `tutorialServiceNowTutorialProgress`
// reported, so the caller must supply the right step.
void Transmission::tutorialServiceUpdateTutorial(int progress, OnResult onResult, OnFault onFault) {
    callBusy("AMFTutorialService.updateTutorial", {progress}, onResult, onFault);
}

} // namespace game
