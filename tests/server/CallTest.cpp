/*
 * Checks what the game server promises about a single call: a refused one changes nothing, a
 * repeated one is answered again but applied once, and an answered one outlives the process. Calls
 * go through the in-process client, which keeps the current token, or are packed by hand into AMF
 * packets for the server's handle, so that a test can pick the guid and token and send the same
 * call twice. The player's record is loaded before and after and compared whole. The restart tests
 * work on a database file in a temporary folder, opened by one server after another, and in the
 * last test by a forked process that gets killed.
 */
#include "platform/base/Json.h"
#include "platform/base/Text.h"
#include "server/ServerTest.h"
#include "server/rules/Story.h"

#include <algorithm>
#include <csignal>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace server {
namespace {

using testing::IsEmpty;

namespace amf = platform::amf;

/// One call of the client, with what the account needs for it.
struct Case {
    // Tells the cases of a table apart in failure messages; the server is not sent it.
    std::string_view name;
    // Written as service and method with a dot, for example Home.sellItem.
    std::string_view method;
    Value::Items parameters;
    // Runs after the common set-up of the account, so it can take away or override what that has
    // just given. It may stay empty, hence the check before it is called.
    std::function<void(support::Accounts&, const std::string& guid)> prepare = {};
};

/// The commonest item, which every test hands out.
constexpr int STONE = 10001;

// The helpers here work below the client object: they send whatever guid and token a test names
// and leave the token that the client holds as it was.
class CallTest : public ServerTest {
protected:
    /// The bytes of the answer to one call sent with that guid and token.
    amf::Message send(std::string_view method, const Value& guid, const std::string& token,
                      const Value::Items& parameters = {}) {
        // The guid and the token lead the argument list, and the method's own parameters follow in
        // order. The guid is a Value, not a string, so that null or a number can be sent in its
        // place.
        Value arguments = Value::list({guid, token});
        for (const Value& parameter : parameters) {
            arguments.push(parameter);
        }
        amf::Packet request;
        // Only the dot is replaced, so Home.sellItem becomes AMFHomeService.sellItem.
        request.messages.push_back(
            amf::Message::call("AMF" + platform::text::replaceAll(method, ".", "Service."), "/1", arguments));
        // The request holds one message, so the answer is read from the first; at() throws if the
        // server returned none.
        return amf::Packet::decode(game.handle(request.encode()).body).messages.at(0);
    }

    // A refusal is an ordinary answer with a false result and an error text, not a fault. The text
    // counts as Japanese when it has more bytes than code points, which in UTF-8 means that it
    // contains characters beyond ASCII.
    static void expectRefusal(const Value& answer, std::string_view what) {
        EXPECT_FALSE(answer["result"].toBool()) << what;
        EXPECT_FALSE(answer["error"].toText().empty()) << what;
        // Japanese, as the player reads it.
        EXPECT_GT(answer["error"].toText().size(), platform::text::codePoints(answer["error"].toText()).size()) << what;
        EXPECT_EQ(answer["maintenance"]["isMaintenance"].toInt(), 0) << what;
        EXPECT_TRUE(answer["maintenance"].has("text") && answer["maintenance"].has("endDate")) << what;
        // A refusal hands out no new credentials, so the caller has to be able to go on with the
        // token it already holds.
        EXPECT_FALSE(answer.has("guid") || answer.has("token")) << what;
    }
};

TEST_F(CallTest, RefusalsChangeNothingAndLeaveTheTokenValid) {
    const int recipe = accounts.recipeId("鉄のボルト");
    const int card = id("失敗→成功（強）");
    // The amounts are measured against the stock set at the top of the loop: with 5 stones held,
    // selling 6 is one too many, and STONE + 4 is an item that the stock lacks.
    const std::vector<Case> cases = {
        {"negative count", "Home.sellItem", {STONE, -1, false}},
        {"zero count", "Home.sellItem", {STONE, 0, false}},
        {"huge count", "Home.sellItem", {STONE, 2'000'000'000, false}},
        {"more than held", "Home.sellItem", {STONE, 6, false}},
        {"not held", "Home.sellItem", {STONE + 4, 1, false}},
        {"number as text", "Home.sellItem", {std::to_string(STONE), 1, false}},
        {"number for a truth value", "Home.sellItem", {STONE, 1, 0}},
        {"fraction", "Home.sellItem", {STONE, 1.5, false}},
        {"unknown item", "Home.sellItem", {19999, 1, false}},
        {"record as parameter", "Home.selectStage", {Value::record({{"id", 1}})}},
        {"too many parameters", "Home.checkHome", {1, 2, 3, 4}},
        {"closed stage", "Home.selectStage", {2}},
        {"unknown stage", "Home.selectStage", {6}},
        {"not affordable", "Shop.buyTool", {TOOL_BARRIER, 99}},
        {"second drink of the day",
         "Shop.buyTool",
         {TOOL_KAIHUKUA, 1},
         [this](support::Accounts& a, const std::string& guid) {
             // The drink counts as bought at the test's present time, which makes the purchase
             // under test the second of the same day.
             a.edit(guid, [&](Player& p) { p.drinkBought = now; });
         }},
        {"huge card order", "Shop.buyCard", {card, 1'000'000}},
        {"tool not held", "Stage.useTool", {TOOL_WARP, 1, ""}},
        {"moving at home", "Stage.moveStart", {"[5]", "[1,5]"}},
        {"synthesis without materials",
         "Labo.executeSynthesis",
         {recipe, 1},
         [](support::Accounts& a, const std::string& guid) { a.edit(guid, [](Player& p) { p.items.erase(10002); }); }},
        {"synthesis of a recipe not owned", "Labo.executeSynthesis", {accounts.recipeId("赤レンガ"), 1}},
        {"card not held",
         "Labo.useCard",
         {recipe, card},
         [](support::Accounts& a, const std::string& guid) { a.edit(guid, [](Player& p) { p.cards.clear(); }); }},
        {"unknown mail", "Home.readMessage", {999}},
        {"star not made", "Home.touchSymbolBonus", {symbolId(1)}},
        {"quest without the goods", "Quest.eventQuestClear", {11, 1, 0}},
        {"unknown player", "Friend.sendFriendRequest", {999'999}},
        {"oneself", "Friend.sendFriendRequest", {player().id}},
        {"name too long", "Option.editPlayerName", {"ながいなまえ"}},
        {"blank name", "Option.editPlayerName", {"　"}},
        {"number as a name", "Friend.searchFriend", {1}},
    };
    for (const Case& refused : cases) {
        // All cases share one account, so the stock is set anew for each; otherwise a case that
        // clears the cards or erases the materials would make later ones fail for the wrong
        // reason.
        edit([&](Player& p) {
            p.items = {{STONE, 5}, {10002, 2}};
            p.cards[card] = 1;
            p.recipes.insert(recipe);
        });
        if (refused.prepare) {
            refused.prepare(accounts, client.guid);
        }
        // Taken after the preparation, so that the comparison below covers the refused call alone.
        const Player before = player();
        expectRefusal(client.tryCall(refused.method, refused.parameters), refused.name);
        EXPECT_EQ(player(), before) << refused.name;
        // The same client calls again without a new login, which works only if the refusal left
        // its token valid.
        EXPECT_TRUE(client.tryCall("Home.checkHome")["result"].toBool()) << refused.name;
    }

    // Text is handed to SQL as a parameter only.
    const Value found = client.call("Friend.searchFriend", {"' OR 1=1 --"});
    EXPECT_THAT(found["searchList"].items(), IsEmpty());
}

TEST_F(CallTest, OnlyTheHolderOfTheTokenIsServed) {
    const std::string mine = client.guid;
    // A second account that is logged in, so that its token is a real one and merely belongs to
    // somebody else.
    const support::ServerClient other = logIn(accounts.finishedTutorial("ほか"));
    const std::vector<std::tuple<std::string_view, Value, std::string>> callers = {
        {"wrong token", mine, "0123456789abcdef0123456789abcdef"},
        {"initial token after the login", mine, game.get_initialToken()},
        {"another account's token", mine, other.token},
        {"unknown guid", "ffffffffffffffffffffffffffffffff", client.token},
        {"no guid", nullptr, client.token},
        {"empty guid", "", client.token},
        {"number as guid", 101, client.token},
    };
    // The sale itself would be acceptable, so the refusal can only come from the guid or the
    // token.
    for (const auto& [what, guid, token] : callers) {
        const Player before = player();
        const amf::Message answer = send("Home.sellItem", guid, token, {STONE, 1, false});
        expectRefusal(answer.body, what);
        EXPECT_EQ(player(), before) << what;
    }

    // A login takes the initial token where other calls do not, so its refusals need a table of
    // their own.
    const std::vector<std::tuple<std::string_view, Value, std::string>> logins = {
        {"unknown guid", "ffffffffffffffffffffffffffffffff", game.get_initialToken()},
        {"wrong initial token", mine, "tolves"},
        {"empty guid", "", game.get_initialToken()},
        {"a token that is no longer current", mine, "0123456789abcdef0123456789abcdef"},
    };
    for (const auto& [what, guid, token] : logins) {
        expectRefusal(send("Login.login", guid, token, {0}).body, what);
    }

    // At a handover the client logs in to the new account with the token of the one that it leaves.
    const amf::Message handover = send("Login.login", other.guid, client.token, {0});
    // This relies on the refused calls above having left the client's token current.
    EXPECT_TRUE(handover.body["result"].toBool());
    EXPECT_EQ(handover.body["guid"].toText(), other.guid);

    // Secrets are long and do not repeat.
    std::set<std::string> secrets;
    // Guids and tokens go into one set, so twenty logins must yield forty different strings, and a
    // guid that equals some token counts as a repeat too.
    for (int login = 0; login < 20; ++login) {
        support::ServerClient fresh = logIn("");
        EXPECT_GE(fresh.guid.size(), 32);
        EXPECT_GE(fresh.token.size(), 32);
        EXPECT_TRUE(secrets.insert(fresh.guid).second && secrets.insert(fresh.token).second);
    }
}

TEST_F(CallTest, BrokenRequestsAreTurnedAwayAndTheServerGoesOn) {
    // A well-formed packet that names an unknown method is still answered with a packet, whose
    // target carries the fault suffix; the broken requests below get an HTTP status instead.
    const amf::Message unknown = send("Home.openTheVault", client.guid, client.token);
    EXPECT_TRUE(unknown.target.ends_with(amf::Message::FAULT_SUFFIX));

    const std::string garbage = "not a packet at all";
    EXPECT_EQ(game.handle(platform::asBytes(garbage)).status, 400);
    // One byte above the limit, the smallest size that has to be refused as too large.
    EXPECT_EQ(game.handle(platform::Bytes(GameServer::MAX_REQUEST_BYTES + 1, 0)).status, 413);
    // This one decodes properly but contains no call, which is a bad request as well.
    amf::Packet empty;
    EXPECT_EQ(game.handle(empty.encode()).status, 400);

    // The client's token still works, so none of the failed requests has used it up.
    EXPECT_TRUE(client.call("Home.checkHome")["result"].toBool());
}

/// A repeated call, as the client's Retry sends it when the answer was lost: with the token from before.
TEST_F(CallTest, ARepeatedCallIsAnsweredAgainAndAppliedOnce) {
    const int recipe = accounts.recipeId("鉄のボルト");
    const int card = id("失敗→成功（強）");
    // Puts the player on stage 1 at node 60 with one stone in hand, where the stage calls have
    // something to act on.
    const auto onStage = [](support::Accounts& a, const std::string& guid) { a.putOnStage(guid, 1, 60, {STONE}); };
    const StageMap& map = master.stages.at(1).map;
    const std::vector<int> route = map.path(60, 62);
    std::vector<int> steps;
    // The copy below starts one past the beginning, which is undefined for an empty route, so the
    // test has to end here in that case.
    ASSERT_FALSE(route.empty());
    // A move sends two lists as JSON text: the whole route with its starting node, and the steps,
    // which leave out the start and the nodes that are not stops.
    std::copy_if(std::next(route.begin()), route.end(), std::back_inserter(steps),
                 [&](int node) { return map.isStop(node); });
    // The stocks leave room for a second go, so that a call applied twice would show: of 5 stones
    // the sale takes 2 and leaves 3, while a second sale would leave 1.
    const std::vector<Case> cases = {
        {"sale", "Home.sellItem", {STONE, 2, false}},
        {"tool", "Shop.buyTool", {TOOL_BARRIER, 1}},
        {"card", "Shop.buyCard", {card, 2}},
        {"drink",
         "Stage.useTool",
         {TOOL_KAIHUKUB, 1, ""},
         [](support::Accounts& a, const std::string& guid) {
             a.edit(guid, [](Player& p) { p.tools[TOOL_KAIHUKUB] = 2, p.stamina = 3; });
         }},
        {"mail",
         "Home.readMessage",
         {0},
         [](support::Accounts& a, const std::string& guid) {
             a.giveMail(guid, "おしらせ", "どうぞ", a.rewardWith(RewardType::Coins));
         }},
        {"all mail",
         "Home.readAllMessage",
         {},
         [](support::Accounts& a, const std::string& guid) {
             a.giveMail(guid, "おしらせ", "どうぞ", a.rewardWith(RewardType::Item));
         }},
        {"synthesis", "Labo.executeSynthesis", {recipe, 1}},
        {"card on the wheel", "Labo.useCard", {recipe, card}},
        {"move",
         "Stage.moveStart",
         {platform::json::write(Value::listOf(steps)), platform::json::write(Value::listOf(route))},
         onStage},
        {"search", "Stage.searchStart", {}, onStage},
        {"dump", "Stage.removeTrunk", {"[10001]"}, onStage},
        {"return", "Stage.stageReturn", {}, onStage},
        {"enemy", "Stage.attackAI", {0}, onStage},
        {"stage", "Home.selectStage", {1}},
        {"quest",
         "Quest.eventQuestClear",
         {11, 1, 0},
         [](support::Accounts& a, const std::string& guid) { a.giveItem(guid, a.id("ぶどうジュース"), 1); }},
        {"name", "Option.editPlayerName", {"なまえ"}},
        {"progress",
         "Tutorial.updateTutorial",
         {10811},
         [](support::Accounts& a, const std::string& guid) { a.giveSymbols(guid, 8, false); }},
    };
    // Each case has an account of its own, since these calls succeed and change it.
    for (const Case& repeated : cases) {
        support::ServerClient account = logIn(accounts.finishedTutorial());
        accounts.edit(account.guid, [&](Player& p) {
            p.items = {{STONE, 5}, {10002, 2}};
            p.cards[card] = 3;
            p.recipes.insert(recipe);
        });
        if (repeated.prepare) {
            repeated.prepare(accounts, account.guid);
        }
        Value::Items parameters = repeated.parameters;
        // The mail's id is known only once the mail exists, so the 0 in the table is replaced
        // here. Opening the box is a call of its own and has to come before the token is noted
        // below.
        if (repeated.method == "Home.readMessage") {
            parameters = {account.call("Home.openMessageBox")["mailList"][0]["id"]};
        }
        const std::string heldToken = account.token;
        const amf::Message first = send(repeated.method, account.guid, heldToken, parameters);
        // Stops the test at once, because repeating a call that was refused would prove nothing
        // about applying it once.
        ASSERT_TRUE(first.body["result"].toBool()) << repeated.name << platform::json::write(first.body);
        const Player applied = accounts.load(account.guid);
        // The clock moves on between the two, so an answer worked out afresh could differ wherever
        // it depends on the time.
        now += MINUTE;
        const amf::Message again = send(repeated.method, account.guid, heldToken, parameters);
        EXPECT_EQ(again.body, first.body) << repeated.name;
        EXPECT_EQ(accounts.load(account.guid), applied) << repeated.name;

        // The held token now replays only that call, and the new one goes on.
        expectRefusal(send("Home.checkHome", account.guid, heldToken).body, repeated.name);
        // The calls sent by hand did not update the client object, so it is given the new token
        // here. Both answers are equal, so either could supply it.
        account.token = again.body["token"].toText();
        EXPECT_TRUE(account.tryCall("Home.checkHome")["result"].toBool()) << repeated.name;
    }
}

TEST_F(CallTest, ASearchThatIsRepeatedFindsOnce) {
    accounts.putOnStage(client.guid, 1, 60);
    client.call("Stage.searchStart");
    // Read after the search has started, since the token must be the one current for the call that
    // gets repeated.
    const std::string heldToken = client.token;
    const amf::Message first = send("Stage.searchEnd", client.guid, heldToken, {60});
    const amf::Message again = send("Stage.searchEnd", client.guid, heldToken, {60});
    EXPECT_EQ(again.body, first.body);
    // The rows give a count per item while the trip lists single pieces, so the counts are summed;
    // a second find would leave more pieces in the trip than the answer names.
    int found = 0;
    for (const Value& row : first.body["successItemData"].items()) {
        found += row["num"].toInt();
    }
    EXPECT_EQ(player().trip->items.size(), found);
    EXPECT_EQ(player().searches, 1);
}

// Works on a real file, because these tests need a database that outlasts the server object that
// wrote it.
class RestartTest : public ServerTest {
protected:
    // Process id and test name keep runs side by side out of each other's folder.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("talvessa-restart-" + std::to_string(::getpid()) + "-" +
                                                  testing::UnitTest::GetInstance()->current_test_info()->name());
    // Has to stay below the folder, as members are initialised in the order of their declaration.
    std::filesystem::path file = folder / GameServer::DATABASE_NAME;

    void SetUp() override { std::filesystem::remove_all(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(RestartTest, WhatWasAnsweredSurvivesAndTheClientGoesOn) {
    std::string guid;
    std::string token;
    amf::Packet lastCall;
    platform::Bytes lastAnswer;
    {
        // The inner block ends this server before the second one opens the same file.
        GameServer first(options(file));
        support::Accounts prepared(first);
        support::ServerClient player(first, prepared.finishedTutorial());
        player.login();
        prepared.giveItem(player.guid, STONE, 5);
        player.call("Home.sellItem", {STONE, 2, false});
        player.call("Home.selectStage", {1});
        player.call("Stage.init");

        // The last call, whose answer is lost when the server goes down.
        lastCall.messages.push_back(amf::Message::call("AMFHomeService.sellItem", "/1",
                                                       Value::list({player.guid, player.token, STONE, 1, false})));
        // The packet is kept and handled directly, so that the very same request can be sent again
        // after the restart.
        lastAnswer = first.handle(lastCall.encode()).body;
        guid = player.guid;
        token = player.token;
    }
    // The mask leaves only the permission bits, which have to be read and write for the owner and
    // nothing for anyone else.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    GameServer second(options(file));
    // The bytes have to match although another server object answers, so what a replay needs must
    // be in the file and not just in memory.
    EXPECT_EQ(second.handle(lastCall.encode()).body, lastAnswer);
    support::Accounts reopened(second);
    const Player saved = reopened.load(guid);
    // Of 5 stones 2 were sold and then 1, which leaves 2; had the replay been applied as a new
    // sale, only 1 would be left.
    EXPECT_EQ(saved.items.at(STONE), 2);
    ASSERT_TRUE(saved.trip);
    EXPECT_EQ(saved.trip->stage, 1);

    support::ServerClient player(second, guid);
    // The token comes out of the lost answer, and the next call uses it without a new login.
    player.token = amf::Packet::decode(lastAnswer).messages.at(0).body["token"].toText();
    EXPECT_EQ(player.call("Home.getPlayerStage")["player_stage"]["sid"].toInt(), 1);
    player.login();
    EXPECT_EQ(player.call("Stage.init")["my_node"].toInt(), SHIP_NODE);
}

/// A server that is killed at any moment leaves every call whole or not begun: coins and stones always add up.
TEST_F(RestartTest, AKillInTheMiddleLeavesNoCallHalfDone) {
    constexpr int STONES = 5000;
    const int price = master.items.at(STONE).price;
    std::string guid;
    {
        // Closed before the first fork, so that the child opens the file by itself.
        GameServer setup(options(file));
        support::Accounts prepared(setup);
        guid = prepared.finishedTutorial();
        // With no coins at the start, the worth of the account is exactly the stones times their
        // price.
        prepared.edit(guid, [&](Player& p) {
            p.coins = 0;
            p.items = {{STONE, STONES}};
        });
    }
    // The account is not refilled between rounds, so the sum has to hold over all three kills
    // together.
    for (const int delayMs : {5, 20, 60}) {
        // The seller says when its first sale is through, so that a slow machine still kills it mid-stream.
        std::array<int, 2> ready{};
        ASSERT_EQ(::pipe(ready.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this branch: it sells until it is killed and so never runs the
        // checks below.
        if (child == 0) {
            ::close(ready[0]);
            GameServer busy(options(file));
            support::ServerClient seller(busy, guid);
            seller.login();
            seller.tryCall("Home.sellItem", {STONE, 1, false});
            const char going = 1;
            (void)!::write(ready[1], &going, 1);
            for (;;) {
                seller.tryCall("Home.sellItem", {STONE, 1, false});
            }
        }
        ::close(ready[1]);
        char going = 0;
        // Blocks until the first sale is through. The parent has closed its own writing end, so a
        // child that dies early makes this return 0 instead of waiting for good.
        ASSERT_EQ(::read(ready[0], &going, 1), 1) << "the seller never got going";
        ::close(ready[0]);
        ::usleep(delayMs * 1000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // Opened only after the wait has confirmed that the child is gone, and closed at the end
        // of the round, before the next child opens the file.
        GameServer after(options(file));
        const Player seller = support::Accounts(after).load(guid);
        // A missing entry counts as no stones left.
        const int left = seller.items.contains(STONE) ? seller.items.at(STONE) : 0;
        // If 1200 stones are sold, 1200 prices in coins and 3800 in stones make 5000. A sale that
        // paid but kept its stone would come out one price too high, and one that took the stone
        // unpaid one too low.
        EXPECT_EQ(seller.coins + left * price, STONES * price) << delayMs;
        EXPECT_LT(left, STONES) << "the seller never got going";
    }
}

} // namespace
} // namespace server
