/*
 * Answers the client's calls about friends: lists, search, requests and the bonus at a friend's
 * home. A request is kept with the player who receives it, while a friendship between two real
 * players is kept on both sides. The functions change call.player in place, but the other player
 * is a copy from call.other and has to be saved through the storage. befriend is the one way into
 * a friendship, both for an accepted request and for one that needs no answer.
 */
#include "server/rules/Holdings.h"
#include "server/rules/Players.h"
#include "server/services/Services.h"

namespace server {

namespace {

constexpr int MAX_SEARCH_ROWS = 20;
// Limits the requests waiting at one receiver, not those that a player sends.
constexpr size_t MAX_REQUESTS = 50;
constexpr const char* NOT_A_FRIEND = "フレンドではありません。";

Value profile(const Call& call, const Player& player) {
    return Value::record({{"name", player.name},
                          {"openStageLevel", player.areaLevel},
                          {"itemNum", player.found.size()},
                          {"itemNumAll", call.master.items.size()}});
}

// Stage 0 tells the client that the player is not on a trip.
int stageOf(const Player& player) {
    return player.trip ? player.trip->stage : 0;
}

/// A computer player has room for everyone, so only the real side of such a friendship is stored.
void befriend(Call& call, Player& other) {
    const auto hasRoom = [&](const Player& player) {
        return std::ssize(player.friends) < call.master.rules.maxFriends;
    };
    // Both sides are checked before either is changed, so a refusal here leaves no half-made
    // friendship.
    require(hasRoom(call.player), "フレンドがいっぱいです。");
    require(hasRoom(other), "相手のフレンドがいっぱいです。");
    call.player.friends.insert(other.id);
    // Requests are cleared in both directions, as each of the two may have asked the other.
    call.player.requests.erase(other.id);
    if (!other.isComputer()) {
        other.friends.insert(call.player.id);
        other.requests.erase(call.player.id);
        call.storage.save(other);
    }
}

int takeRequest(Call& call) {
    const int sender = call.parameters.number(0);
    // The erase is check and removal in one: it gives 0 when the sender had no request here, and
    // the call is refused.
    require(call.player.requests.erase(sender) > 0, "この申請は見つかりません。");
    return sender;
}

Value getFriendData(Call& call) {
    const Value rows = Value::listOf(call.player.requests, [&](int id) {
        const Player sender = call.other(id);
        return profile(call, sender).set("request_player_id", id).set("requestId", id).set("stage_id", stageOf(sender));
    });
    // An empty list goes out as the number 0 instead of a list.
    return Value::record({{"request", rows.size() == 0 ? Value(0) : rows}});
}

Value getFriendHomeDataList(Call& call) {
    const Value rows = Value::listOf(call.player.friends, [&](int id) {
        const Player other = call.other(id);
        // The bonus state belongs to the caller and is looked up by the friend's id, while the
        // symbols are the friend's own.
        return profile(call, other)
            .set("friendId", id)
            .set("homeBonus", holdings::isBonusReady(call, call.player.homeBonusTaken, id) ? 1 : 0)
            .set("symbol", Value::listOf(players::symbolsOf(other)));
    });
    return Value::record({{"friendList", rows}});
}

Value searchFriend(Call& call) {
    // The caller's id goes along with the search text, and MAX_SEARCH_ROWS bounds the rows.
    const std::vector<Player> found = call.storage.named(call.parameters.text(0), call.player.id, MAX_SEARCH_ROWS);
    const Value rows = Value::listOf(found, [&](const Player& other) {
        return profile(call, other).set("player_id", other.id).set("stageId", stageOf(other));
    });
    return Value::record({{"searchList", rows}});
}

Value sendFriendRequest(Call& call) {
    Player other = call.other(call.parameters.number(0));
    require(!call.player.friends.contains(other.id), "すでにフレンドです。");
    // A computer player accepts at once. So does a real one whose own request is already waiting
    // here, since both sides have then asked.
    if (other.isComputer() || call.player.requests.contains(other.id)) {
        befriend(call, other);
        return {};
    }
    require(!other.requests.contains(call.player.id), "すでに申請しています。");
    require(other.requests.size() < MAX_REQUESTS, "相手への申請がいっぱいです。");
    // Only the receiver's record changes, so this is the one that must be saved. The sender keeps
    // no trace of the request.
    other.requests.insert(call.player.id);
    call.storage.save(other);
    return {};
}

Value allowRequest(Call& call) {
    // The request is taken first, so only someone who has asked can become a friend this way.
    Player sender = call.other(takeRequest(call));
    befriend(call, sender);
    return {};
}

Value denyRequest(Call& call) {
    takeRequest(call);
    return {};
}

Value deleteFriend(Call& call) {
    Player other = call.other(call.parameters.number(0));
    require(call.player.friends.erase(other.id) > 0, NOT_A_FRIEND);
    // The friendship ends on both sides in one call, and the other player is not asked.
    other.friends.erase(call.player.id);
    call.storage.save(other);
    return {};
}

Value touchFriendHomeBonus(Call& call) {
    const int id = call.other(call.parameters.number(0)).id;
    if (!call.player.friends.contains(id)) {
        // The other may have ended the friendship during the visit, and a refusal would end the game.
        return Value::record({{"type", 0}, {"num", 0}});
    }
    // The time taken is kept per friend, so each friend's home has a wait of its own.
    return holdings::takeBonus(call, call.player.homeBonusTaken, id);
}

constexpr Method METHODS[] = {
    {"AMFFriendService.getFriendData", getFriendData},
    {"AMFFriendService.getFriendHomeDataList", getFriendHomeDataList},
    {"AMFFriendService.searchFriend", searchFriend},
    {"AMFFriendService.sendFriendRequest", sendFriendRequest},
    {"AMFFriendService.allowRequest", allowRequest},
    {"AMFFriendService.denyRequest", denyRequest},
    {"AMFFriendService.deleteFriend", deleteFriend},
    {"AMFFriendService.touchFriendHomeBonus", touchFriendHomeBonus},
};

} // namespace

std::span<const Method> friendService() {
    return METHODS;
}

} // namespace server
