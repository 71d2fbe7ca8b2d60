/*
 * Drives the client's queue of server calls with answers that are held, refused, failed or lost.
 * The tests script the link first, then make calls through the transmission with a callback that
 * acts as a screen does, and read back what was sent, which alert is up and how many answers
 * arrived. A call leaves when the one before it has been dealt with, and its token comes from the
 * previous answer, so the order of the scripted outcomes matters.
 */
#include "game/core/GameLogic.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "platform/host/Renderer.h"
#include "platform/store/LocalStore.h"
#include "support/Driver.h"

namespace game {
namespace {

using support::containing;
using testing::ElementsAre;
using Outcome = HttpResponse::Outcome;

// Stands alone when an answer is lost, and follows a line about the connection for the other
// failures.
constexpr const char* TRY_AGAIN = "通信エラーが発生しました。\n電波が入る場所で\n再度お試しください。\n";

class ServerQueueTest : public support::PlayTest {
protected:
    // Forgets the calls of the start, so the tests count from zero.
    void SetUp() override {
        play(accounts.finishedTutorial());
        link.forgetCalls();
    }

    static Transmission& calls() { return *GameConfig::transmission; }
    static bool busy() { return PageManager::waitWindow->get_visible(); }

    /// Handles an answer as the screens do: a refusal holds the queue behind an alert.
    ResultCallback asAScreen() {
        // The returned value steers the queue: false keeps the next call back until the alert is
        // closed. Refusals are counted in answers too, and the wait window is lowered before the
        // alert goes up.
        return unowned([this](const ServiceResult& answer) {
            ++answers;
            PageManager::waitWindow->wait(false);
            if (!answer.succeeded()) {
                GameConfig::gameLogic->alert(answer.get_error());
            }
            return answer.succeeded();
        });
    }

    int answers = 0;
};

TEST_F(ServerQueueTest, SendsOneCallAtATimeAndAHeldOneWaitsForTheAlert) {
    link.holdNext("getFriendData");
    link.refuseNext("getQuestList", "まだだよ");
    calls().friendServiceGetFriendData(asAScreen());
    calls().questServiceGetQuestList(asAScreen());
    calls().homeServiceOpenMessageBox(asAScreen());
    wait(500);
    EXPECT_TRUE(busy());
    // Three calls are queued, but the second and third stay back while the first has no answer.
    EXPECT_THAT(link.callNames(), ElementsAre("Friend.getFriendData"));

    GameConfig::gameLogic->alert("関係ない知らせ");
    tap("OK_BT");
    EXPECT_EQ(link.count(""), 1) << "an OK must not end a call that still awaits its answer";

    link.release();
    waitFor("まだだよ\n");
    // The back key must not close the alert, as that would let the third call go.
    send(Host::BACK_KEY);
    wait(500);
    EXPECT_EQ(alertText(), "まだだよ\n");
    EXPECT_EQ(link.last().name, "Quest.getQuestList");
    // Tokens form a chain: the second call carries the token that came with the first answer.
    EXPECT_EQ(link.last().token, link.calls().front().answer["token"]);

    tap("OK_BT");
    settle();
    EXPECT_EQ(answers, 3);
    // After the last answer the store keeps both ends of the exchange: the new token and the one
    // the call was sent with.
    EXPECT_EQ(GameConfig::shared_obj->get("token"), link.last("openMessageBox").answer["token"]);
    EXPECT_EQ(GameConfig::shared_obj->get("oldToken"), link.last("openMessageBox").token);
}

TEST_F(ServerQueueTest, EveryFailureOffersARetryAndALostAnswerIsPaidOnce) {
    const std::string connectionError = std::string("サーバコネクションエラー\n") + TRY_AGAIN;
    const int gems = player().gems;
    // These four outcomes are used up in this order by the first four attempts. With the fifth,
    // which succeeds, buyTool is counted five times.
    link.failNext("buyTool");
    link.failNext("buyTool", Outcome::Answered, 404);
    link.failNext("buyTool", Outcome::Untrusted);
    link.loseNext("buyTool");
    calls().shopServiceBuyTool(GameConfig::TOOL_BARRIER, 1, asAScreen());
    calls().homeServiceOpenMessageBox(asAScreen());

    // The screen's callback hears nothing of a failed attempt, so answers stays 0 until the
    // retries are over. The last text differs because that answer was lost and not failed.
    for (const std::string& expected : {connectionError, connectionError, connectionError, std::string(TRY_AGAIN)}) {
        wait(200);
        EXPECT_EQ(alertText(), expected);
        EXPECT_FALSE(busy());
        EXPECT_EQ(answers, 0);
        screenshot("retry");
        tap("RETRY_BT");
    }
    settle();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(link.count("buyTool"), 5);
    EXPECT_EQ(link.last("buyTool").parameters, Value::list({GameConfig::TOOL_BARRIER, 1}));
    // The server had already carried out the attempt whose answer was lost. One barrier in place
    // of two shows that the repeat was not carried out again.
    EXPECT_EQ(player().tools[GameConfig::TOOL_BARRIER], 1);
    EXPECT_LT(player().gems, gems);
    EXPECT_TRUE(canTap("BasicBtMail"));
}

TEST_F(ServerQueueTest, MaintenanceStopsTheQueueUnlessTheCallSucceeded) {
    // The end is given in seconds: 420 after the start is seven minutes, which the alert shows as
    // 12時07分.
    const Value notice =
        Value::record({{"isMaintenance", 1}, {"text", "点検中です"}, {"endDate", START_TIME_MS / 1000 + 420}});
    // The first answer succeeds and carries the notice, so the queue goes on. The second fails
    // with the same notice, which stops the queue before its callback runs and before the third
    // call is sent: two calls, one answer.
    link.editNext("", [&](Value& answer) { answer.set("maintenance", notice); });
    link.replaceNext("", Value::record({{"result", false}, {"token", "fresh"}, {"maintenance", notice}}));
    for (int i = 0; i < 3; ++i) {
        calls().friendServiceGetFriendData(asAScreen());
    }
    waitFor(containing("点検中です\n終了予定：2025年06月10日12時07分"));
    wait(1000, 100);
    screenshot("maintenance");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(link.count(""), 2);
    EXPECT_FALSE(busy());
    EXPECT_FALSE(GameConfig::renderer->get_isStarted());
    EXPECT_EQ(GameConfig::shared_obj->get("token"), "fresh");
}

TEST_F(ServerQueueTest, ParametersKeepTheirPositions) {
    // The check comes first because a call on an empty queue leaves at once. The wait then lets
    // its answer return, so the next call finds the queue empty again.
    const auto expectSent = [&](const Value& parameters) {
        EXPECT_EQ(link.last().parameters, parameters) << link.last().name;
        wait(100);
    };
    const ResultCallback ignore = unowned([] { return true; });
    calls().stageServiceRemoveTrunk("[1]", std::nullopt, ignore);
    expectSent(Value::list({"[1]"}));
    // A missing first argument is sent as null to keep the second in its place, while missing
    // arguments at the end of this call are left out.
    calls().stageServiceRemoveTrunk(std::nullopt, "[2]", ignore);
    expectSent(Value::list({nullptr, "[2]"}));
    calls().stageServiceRemoveTrunk(std::nullopt, std::nullopt, ignore);
    expectSent(Value::list());
    // What stands for a missing last argument depends on the call: an empty text here, nothing for
    // useToolShiroUsa, null for presentRequest.
    calls().stageServiceUseTool(40001, 0, std::nullopt, ignore);
    expectSent(Value::list({40001, 0, ""}));
    calls().stageServiceUseToolShiroUsa(40001, 1, std::nullopt, ignore);
    expectSent(Value::list({40001, 1}));
    calls().stageServicePresentRequest(7, 10001, std::nullopt, ignore);
    expectSent(Value::list({7, 10001, nullptr}));
    calls().homeServiceSellItem(10001, 2, 0, ignore);
    expectSent(Value::list({10001, 2, false}));

    link.forgetCalls();
    // Answered on the spot without a call to the server, so no wait is needed before the check.
    calls().homeServiceSaveCheckSymbol(asAScreen());
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(link.count(""), 0);
}

TEST_F(ServerQueueTest, ACallKeepsItsCallerAliveUntilTheAnswer) {
    Weak<Sprite> row;
    {
        const auto caller = make<Sprite>();
        row = caller;
        // Once the block ends, the bound callback holds the last strong reference to the caller.
        // It must last until the answer and be released after it, which the expired weak reference
        // shows.
        calls().homeServiceOpenMessageBox(bind(caller, [this] { return ++answers > 0; }));
    }
    settle();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(row);
}

} // namespace
} // namespace game
