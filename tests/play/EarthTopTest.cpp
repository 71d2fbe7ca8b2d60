/*
 * Plays the page of a stage on Earth: flying in, choosing a route, walking, searching, shopping in
 * a town, raising a barrier, being robbed and giving up. A test stores an account, usually already
 * at a node, launches the game on it and works the page's buttons, while the field is tapped
 * through its nodes. Tests edit or refuse the next answer over the link to bring about a given
 * find, raid, shop list or failure. Afterwards the client's state is checked against the calls
 * sent and the player as stored.
 */
#include "game/view/ui/earth/EarthTop.h"
#include "game/config/ConfigData.h"
#include "game/core/GameLogic.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/model/datas/InitializeData.h"
#include "game/model/datas/UserData.h"
#include "game/model/masters/MasterManager.h"
#include "game/view/fieldMap/ClickGrid.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/earth/EarthShopDetail.h"
#include "game/view/ui/earth/dialog/EarthGetCardDialog.h"
#include "game/view/ui/earth/dialog/EarthGetItemDialog.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/myhome/OptionTop.h"
#include "game/view/ui/ship/MapSelecter.h"
#include "game/view/ui/ship/MapSelecterItem.h"
#include "game/view/ui/ship/ShipTop.h"
#include "game/view/ui/shop/ShopTop.h"
#include "game/view/ui/tutorial/MessageFrame.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "support/Driver.h"
#include "support/Field.h"

namespace game {
namespace {

using support::containing;

class EarthTopTest : public support::PlayTest {
protected:
    void tapNode(int id) {
        // An assertion in a helper ends just the helper: after a failure here the test itself runs
        // on, without the tap.
        DisplayObject* area = support::nodeArea(id);
        ASSERT_NE(area, nullptr) << "node " << id;
        tap(Target(area));
    }

    /// After a route offered and called off, the player is still choosing.
    void moveTo(int id, bool choosing = false) {
        if (!choosing) {
            tap("EarthTopBtMove");
        }
        tapNode(id);
        tap(Target("CommonBtOk"));
        // Reaching the node is not enough: the state must be `EarthMoveEnd` too before the walk
        // counts as over. The condition runs repeatedly during the walk, so `playerNowNode` is
        // tested before its id is read.
        waitUntil("the walk", [&] {
            return GameConfig::gameLogic->playerNowNode && GameConfig::gameLogic->playerNowNode->id == id &&
                   GameConfig::gameLogic->nowState == StateType::EarthMoveEnd;
        });
        settle();
    }

    /// Enemies take their time; the game must not fall asleep meanwhile, which only a touch or a return prevents.
    void awaitAwake(const std::string& what, const std::function<bool()>& condition, double limitMs = 900'000) {
        // The condition is looked at before each step of 1000, so one that already holds costs no
        // time. ACTIVATE goes out at 0, 60,000, 120,000 and so on, and serves as the return that
        // keeps the game awake. The default limit allows 900 steps.
        for (double waited = 0; !condition(); waited += 1000) {
            ASSERT_LT(waited, limitMs) << "waited in vain for " << what;
            if (static_cast<int>(waited) % 60'000 == 0) {
                send(platform::Host::ACTIVATE);
            }
            wait(1000);
        }
    }

    using Target = support::Target;
};

TEST_F(EarthTopTest, AFlightToEarthWalksSearchesAndResumesThere) {
    const std::string account = accounts.finishedTutorial();
    accounts.edit(account, [](server::Player& player) { player.areaLevel = 3; });
    play(account);
    tap("HomeTopBtShip01");
    waitFor("MapSelecterTopLabelTitle");
    settle();
    screenshot("ship-first-stage");
    EXPECT_TRUE(PageManager::ship->mapSelector->plates[0]->isBig) << "the middle plate is ready without a scroll";
    drag({500, 1000}, {144, 1000});
    settle();
    screenshot("ship-second-stage");
    tap("CommonBtGoBack");
    settle();
    EXPECT_EQ(MainView::instance->nowPage, PageManager::home);

    tap("HomeTopBtShip01");
    waitFor("MapSelecterTopLabelTitle");
    settle();
    // The strip keeps its place, and only its middle plate flies.
    tap("MapSelecterTopSliderBt01");
    settle();
    EXPECT_EQ(link.count("selectStage"), 0);
    drag({144, 1000}, {500, 1000});
    settle();
    tap("MapSelecterTopSliderBt01");
    waitUntil(
        "the stage to begin", [] { return GameConfig::gameLogic->nowMode == ModeType::EARTH; }, 60000);
    settle();
    screenshot("earth-arrived");
    EXPECT_EQ(link.last("selectStage").parameters, Value::list({1}));
    EXPECT_TRUE(sees("ヨーロッパ"));
    // The column depends on the node: here it has Return and no Search, and at node 12 it is the
    // other way round.
    EXPECT_TRUE(canTap("EarthTopBtReturn")) << "the ship's node offers the way home";
    EXPECT_FALSE(sees("EarthTopBtSearch"));

    tap("EarthTopBtMove");
    EXPECT_TRUE(canTap("EarthBtCancel")) << "a move can be called off";
    EXPECT_FALSE(sees("EarthTopBtRuck"));
    screenshot("earth-choosing");
    tapNode(12);
    waitFor("EarthInfoLabelB");
    screenshot("earth-route");
    // Cancelling the route leads back to choosing, so `moveTo` is then told to skip the move
    // button.
    tap("CommonBtCancel");
    waitUntilGone("EarthInfoLabelB");
    EXPECT_TRUE(canTap("EarthBtCancel"));
    moveTo(12, true);
    screenshot("earth-on-item-node");
    EXPECT_TRUE(canTap("EarthTopBtSearch"));
    EXPECT_FALSE(sees("EarthTopBtReturn"));
    tap("EarthTopBtSearch");
    waitFor("EarthInfoLabelGetItem");
    wait(2500);
    screenshot("earth-found-items");
    EXPECT_EQ(link.count("searchEnd"), 1);
    tap("CommonBtOk");
    settle();
    EXPECT_TRUE(canTap("EarthTopBtSearch")) << "the column is back";
    expectClientEqualsServer();

    // The test does not edit the account between the launches, so node 12 has to come back from
    // what the server stored.
    relaunch();
    waitUntil(
        "the stage", [] { return GameConfig::gameLogic->nowMode == ModeType::EARTH; }, 60000);
    settle();
    EXPECT_EQ(GameConfig::gameLogic->playerNowNode->id, 12);
    EXPECT_TRUE(canTap("EarthTopBtSearch"));
}

TEST_F(EarthTopTest, AFindShowsAtMostFiveKnownThingsAndAnAbsentListNone) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1, 12);
    play(account);
    settle();
    const int water = accounts.id("わき水");
    link.editNext("searchEnd", [&](Value& answer) {
        Value rows = Value::list();
        // Seven rows go in: a star piece, an identifier that the game does not know, and five
        // waters. Without the unknown one six are left, and five of them are shown, each as x12.
        for (const int id : {accounts.id("流れ星のかけら"), 99999, water, water, water, water, water}) {
            rows.push(Value::record({{"item_id", id}, {"num", 12}}));
        }
        answer.set("event_type", 4).set("successItemData", rows);
    });
    tap("EarthTopBtSearch");
    waitFor("EarthInfoLabelGetItem");
    wait(2500);
    screenshot("earth-found-five");
    // The same container is read again after the second find, so tiles left over from the first
    // would be counted there.
    const auto& found = PageManager::earth->getItemDialog->container;
    EXPECT_EQ(countOf("x12"), 5) << "an unknown thing is left out, and five fit";
    EXPECT_EQ(found->get_numChildren(), 5);
    tap("CommonBtOk");
    settle();

    // The new token stays in the answer: the rucksack is asked for with it next.
    link.editNext("searchEnd", [&](Value& answer) {
        // The whole answer is replaced so that `successItemData` is missing, not just empty. The
        // right side is built before the assignment, so `guid` and `token` are still read from the
        // old answer.
        answer =
            Value::record({{"result", true}, {"event_type", 4}, {"guid", answer["guid"]}, {"token", answer["token"]}});
    });
    tap("EarthTopBtSearch");
    waitFor("EarthInfoLabelGetItem");
    wait(1000);
    screenshot("earth-found-nothing");
    EXPECT_EQ(countOf("x12"), 0) << "the find before is not shown again";
    EXPECT_EQ(found->get_numChildren(), 0);
    tap("CommonBtOk");
    settle();
    EXPECT_TRUE(canTap("EarthTopBtSearch"));
}

TEST_F(EarthTopTest, ACardNodeFindsCards) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1, 57);
    play(account);
    settle();
    tap("EarthTopBtSearch");
    waitFor("EarthInfoLabelGetCard");
    wait(2500);
    screenshot("earth-found-cards");
    EXPECT_FALSE(sees("EarthInfoLabelGetItem"));
    EXPECT_GT(PageManager::earth->getCardDialog->container->get_numChildren(), 0);
    tap("CommonBtOk");
    settle();
    EXPECT_TRUE(canTap("EarthTopBtSearch"));
    // The trip began without cards, so after one search the server must hold as many as the answer
    // has rows.
    EXPECT_EQ(static_cast<int>(player().trip->cards.size()), link.last("searchEnd").answer["successCardData"].size());
}

TEST_F(EarthTopTest, TooLittleStaminaOffersADrinkOrTheShop) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1, 12);
    // One point of stamina is too little for a search, and `staminaSince` is set to the server's
    // present so that no elapsed time can add to it. One of each drink is stored; the client
    // counts both under `TOOL_KAIHUKUB`, hence the 2 expected there below.
    accounts.edit(account, [&](server::Player& player) {
        player.stamina = 1;
        player.staminaSince = gameServer.now();
        player.tools[GameConfig::TOOL_KAIHUKUA] = 1;
        player.tools[GameConfig::TOOL_KAIHUKUB] = 1;
    });
    play(account);
    settle();
    tap("EarthTopBtSearch");
    waitFor("ゲンキが不足しています。\nゲンキ回復薬を使いますか？");
    screenshot("earth-stamina-use");
    EXPECT_EQ(link.count("searchStart"), 0);
    // The first use is refused, so the offer has to be opened a second time, and that use goes
    // through with the same two drinks.
    link.refuseNext("useTool");
    tap("LaboTopListBtUse");
    waitUntil("the alert", [&] { return alertText() == "回復に失敗しました。\n"; });
    tap("OK_BT");
    settle();
    EXPECT_EQ(GameConfig::userData->status->staminaNow, 1) << "a refused drink changes nothing";
    EXPECT_EQ(GameConfig::userData->itemMap.get(GameConfig::TOOL_KAIHUKUB)->num[0], 2);
    tap("EarthTopBtSearch");
    waitFor("ゲンキが不足しています。\nゲンキ回復薬を使いますか？");
    tap("LaboTopListBtUse");
    settle();
    EXPECT_EQ(link.last("useTool").parameters, Value::list({GameConfig::TOOL_KAIHUKUA, 1, ""}))
        << "the once-a-day drink goes first";
    EXPECT_EQ(GameConfig::userData->status->staminaNow, GameConfig::userData->status->staminaMax);
    EXPECT_EQ(GameConfig::userData->itemMap.get(GameConfig::TOOL_KAIHUKUB)->num[0], 1);
    expectClientEqualsServer(false);

    // The server refuses a search when it finds the stamina short; the last drink goes then.
    accounts.edit(account, [&](server::Player& player) {
        player.stamina = 0;
        player.staminaSince = gameServer.now();
    });
    tap("EarthTopBtSearch");
    waitFor("ゲンキが不足しています。\nゲンキ回復薬を使いますか？");
    tap("LaboTopListBtUse");
    settle();
    EXPECT_EQ(link.last("useTool").parameters, Value::list({GameConfig::TOOL_KAIHUKUB, 1, ""}));

    accounts.edit(account, [&](server::Player& player) {
        player.stamina = 0;
        player.staminaSince = gameServer.now();
    });
    // Now the client's own stamina is 0 as well and both drinks are gone, so the move leads to the
    // offer to buy.
    GameConfig::userData->status->staminaNow = 0;
    tap("EarthTopBtMove");
    waitFor("ゲンキが不足しています。\nゲンキ回復薬を買いますか？");
    screenshot("earth-stamina-buy");
    EXPECT_FALSE(sees("LaboTopListBtUse"));
    tap("CommonBtOk");
    settle();
    EXPECT_EQ(MainView::instance->nowPage, PageManager::shop);
}

TEST_F(EarthTopTest, MoveOffersRoutesOnlyForAStepsWorthOfStaminaAndFreeStepsForNoDebt) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1, 12);
    play(account);
    settle();
    // The cost is shared by the whole program, so it is kept here and put back after the loop.
    // Otherwise later tests in the same run would walk at the last case's cost of 0.
    const int rulesCost = ConfigData::MOVE_EXPEND_STAMINA;
    struct Case {
        int cost;
        int stamina;
        bool offered;
    };
    // The rule behind the table is stamina >= cost. At a cost of 0 a stamina of -1 is still
    // refused, since it is below 0, while 0 is enough.
    for (const auto& [cost, stamina, offered] : {
             Case{1, -1, false},
             Case{1, 0, false},
             Case{1, 1, true},
             Case{0, -1, false},
             Case{0, 0, true},
         }) {
        SCOPED_TRACE(std::to_string(stamina) + " at a cost of " + std::to_string(cost));
        ConfigData::MOVE_EXPEND_STAMINA = cost;
        GameConfig::userData->status->staminaNow = stamina;
        tap("EarthTopBtMove");
        settle();
        EXPECT_EQ(GameConfig::gameLogic->nowState == StateType::EarthMoveCheck, offered);
        if (offered) {
            // The two outcomes have different ways back: choosing ends by `EarthBtCancel`, the
            // offer by the dialog's own Cancel. Both must bring the move button back for the next
            // case.
            tap("EarthBtCancel");
        } else {
            EXPECT_TRUE(sees(containing("ゲンキが不足しています。")));
            tap("CommonBtCancel");
        }
        settle();
        EXPECT_TRUE(canTap("EarthTopBtMove"));
    }
    ConfigData::MOVE_EXPEND_STAMINA = rulesCost;
}

TEST_F(EarthTopTest, ABarrierBlocksAnEnemyAndWithoutOneItRobs) {
    const std::string account = accounts.finishedTutorial();
    // Node 22 lies on an enemy's round.
    accounts.putOnStage(account, 1, 22, {accounts.id("わき水"), accounts.id("わき水")});
    accounts.edit(account, [&](server::Player& player) { player.tools[GameConfig::TOOL_BARRIER] = 1; });
    play(account);
    settle();
    screenshot("earth-barrier-ready");
    // The refused use must cost nothing, because the same single tool is used again right after
    // it.
    link.refuseNext("useTool");
    tap("EarthTopBtBarrier");
    waitUntil("the alert", [&] { return alertText() == "バリアの使用を失敗しました。\n"; });
    tap("OK_BT");
    settle();
    EXPECT_EQ(GameConfig::userData->status->barrierNum, 0);
    tap("EarthTopBtBarrier");
    settle();
    EXPECT_EQ(link.last("useTool").parameters, Value::list({GameConfig::TOOL_BARRIER, 1, ""}));
    const int charges = player().barrierCharges;
    EXPECT_GT(charges, 0);
    // The label gives the charges and then, in brackets, the tools left, which are 0 once the
    // single tool is spent.
    EXPECT_TRUE(sees(std::to_string(charges) + "（0）"));
    EXPECT_FALSE(canTap("EarthTopBtBarrier")) << "no tool is left";

    // A touch that the barrier stops sends `touchAI` without `attackAI` and takes one charge off
    // the client's count.
    awaitAwake("an enemy's touch", [&] { return link.count("touchAI") > 0; });
    settle();
    EXPECT_EQ(link.count("attackAI"), 0) << "the barrier held";
    EXPECT_EQ(GameConfig::userData->status->barrierNum, charges - 1);

    // The charges are cleared twice, in the stored player and in the client, so that the next
    // touch meets no barrier on either side.
    accounts.edit(account, [](server::Player& player) { player.barrierCharges = 0; });
    GameConfig::userData->status->barrierNum = 0;
    awaitAwake("a raid", [&] { return sees("以下のアイテムを失いました。"); });
    screenshot("earth-raid");
    tap("CommonBtOk");
    settle();
    expectClientEqualsServer(false);

    // Set after the first raid, this lands on the next one. The answer is left without a list of
    // losses, which the page must report as nothing carried, with no item frame shown.
    link.editNext("attackAI", [](Value& answer) {
        answer = Value::record({{"result", true}, {"guid", answer["guid"]}, {"token", answer["token"]}});
    });
    awaitAwake("a raid on nothing", [&] { return sees(containing("何も持っていませんでした。")); });
    screenshot("earth-raid-nothing");
    EXPECT_EQ(countOf("RareIconFrame01_n"), 0);
    tap("CommonBtOk");
    settle();
}

TEST_F(EarthTopTest, WhatWasLostWhileAwayIsToldOnce) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1, 12, {accounts.id("わき水"), accounts.id("わき水"), accounts.id("わき水")});
    // This edit has to follow `putOnStage`, since `lastSeen` belongs to the trip. It is moved back
    // three hours, 3 * 3600 seconds, and the one barrier charge is the one that the message
    // reports as used.
    accounts.edit(account, [&](server::Player& player) {
        player.trip->lastSeen = gameServer.now() - 3 * 3600;
        player.barrierCharges = 1;
    });
    play(account);
    waitFor(containing("ログアウト中、ギャースに"), 60000);
    screenshot("earth-lost-while-away");
    EXPECT_TRUE(sees(containing("バリアを1回、使用しました")));
    tap("CommonBtOk");
    settle();
    EXPECT_TRUE(canTap("EarthTopBtSearch"));
}

TEST_F(EarthTopTest, RetiringEndsTheTripAtHome) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1, 12, {accounts.id("わき水")});
    play(account);
    settle();
    tap("EarthTopBtMenu");
    wait(400);
    screenshot("earth-menu-open");
    tap("EarthTopBtOption");
    settle();
    EXPECT_EQ(MainView::instance->nowSubPage, PageManager::option);
    MainView::instance->changeSubPage(PageManager::subBlank);
    settle();
    tap("EarthTopBtRetire");
    waitFor("本当にリタイアしますか？");
    screenshot("earth-retire");
    // Cancel must send nothing: the count is 0 here and exactly 1 after the second try is
    // confirmed.
    tap("CommonBtCancel");
    settle();
    EXPECT_EQ(link.count("stageRetire"), 0);
    tap("EarthTopBtRetire");
    tap("CommonBtOk");
    settle();
    EXPECT_EQ(link.count("stageRetire"), 1);
    EXPECT_EQ(MainView::instance->nowPage, PageManager::home);
    EXPECT_EQ(GameConfig::gameLogic->nowMode, ModeType::HOME);
    EXPECT_FALSE(player().trip);
    expectClientEqualsServer();
}

TEST_F(EarthTopTest, ATownCanBeBoughtEmpty) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1, 24);
    accounts.edit(account, [](server::Player& player) { player.coins = 100000; });
    play(account);
    settle();
    // The trip starts at node 24 so that the town is entered by walking: the shop's list comes
    // with the `moveEnd` answer.
    moveTo(43);
    tap("EarthTopBtShop");
    waitFor("EarthBuyLabelTitle");
    screenshot("earth-town-shop");
    const int offered = countOf("EarthBuyIconRecipe");
    ASSERT_GT(offered, 0);
    tap(Target("EarthBtBuy").nth(0));
    waitFor("EarthInfoLabelBuy");
    screenshot("earth-town-shop-detail");
    tap("CommonBtCancel");
    settle();
    EXPECT_EQ(link.count("buy"), 0);

    // A bought recipe leaves the list, so the first row is again the next one to buy. The loop is
    // bounded by the number offered; if the first row cannot be bought it stops early, and the
    // count of `buy` calls below fails.
    for (int bought = 0; bought < offered; ++bought) {
        if (!canTap(Target("EarthBtBuy").nth(0))) {
            break;
        }
        tap(Target("EarthBtBuy").nth(0));
        waitFor("EarthInfoLabelBuy");
        // The rows and the detail use the same button name, so the search is limited to the
        // detail.
        tap(Target("EarthBtBuy").within(PageManager::earthShopDetail));
        settle();
    }
    EXPECT_EQ(link.count("buy"), offered);
    EXPECT_EQ(countOf("EarthBuyIconRecipe"), 0);
    EXPECT_EQ(GameConfig::fieldMap->nowNodeMap->nodeById(43)->block.lock()->get_state(), "star");
    screenshot("earth-town-shop-after");
    tap("CommonBtGoBack");
    settle();
    EXPECT_TRUE(canTap("EarthTopBtShop"));
    expectClientEqualsServer();
}

} // namespace
} // namespace game

namespace game {
namespace {

TEST_F(EarthTopTest, ATownMasksWhatIsNotOpenAndHoldsBackWhatCostsTooMuch) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1, 24);
    const int brick = accounts.recipeId("赤レンガ");
    const int juice = accounts.recipeId("ぶどうジュース");
    const int bread = accounts.recipeId("焼きたてパン");
    const int price = gameServer.get_master().recipes.at(juice).price;
    // The coins equal the price of the juice, the edge at which a purchase is still possible and
    // leaves 0.
    accounts.edit(account, [&](server::Player& player) { player.coins = price; });
    play(account);
    settle();
    // Four rows come with the arrival. Status 1 is shown masked and cannot be bought, 2 and 3 are
    // shown by name, and 99999 gets no row, which leaves three.
    link.editNext("moveEnd", [&](Value& answer) {
        answer.set("event_type", 3)
            .set("shop_list",
                 Value::record({{"recipeList", Value::list({Value::record({{"id", brick}, {"status", 1}}),
                                                            Value::record({{"id", juice}, {"status", 2}}),
                                                            Value::record({{"id", 99999}, {"status", 2}}),
                                                            Value::record({{"id", bread}, {"status", 3}})})}}));
    });
    moveTo(43);
    tap("EarthTopBtShop");
    waitFor("EarthBuyLabelTitle");
    screenshot("earth-town-shop-masked");
    EXPECT_EQ(countOf("EarthBuyIconRecipe"), 3) << "a recipe that the master lacks is left out";
    EXPECT_TRUE(sees("？？？？"));
    EXPECT_FALSE(sees("赤レンガ"));
    EXPECT_FALSE(canTap(Target("EarthBtBuy").beside("？？？？")));
    // Whether the bread can be bought depends on the master's prices, so the expectation is worked
    // out from them.
    const bool breadAffordable = gameServer.get_master().recipes.at(bread).price <= price;
    EXPECT_EQ(canTap(Target("EarthBtBuy").beside("焼きたてパン")), breadAffordable);

    // The text of the refusal reaches the alert with a line break added, and both the rows and the
    // coins stay as they were.
    link.refuseNext("buy", "売り切れです。");
    tap(Target("EarthBtBuy").beside("ぶどうジュース"));
    waitFor("EarthInfoLabelBuy");
    EXPECT_TRUE(sees("0")) << "the price equals the coins, which come to 0";
    tap(Target("EarthBtBuy").within(PageManager::earthShopDetail));
    waitUntil("the alert", [&] { return alertText() == "売り切れです。\n"; });
    tap("OK_BT");
    settle();
    EXPECT_EQ(countOf("EarthBuyIconRecipe"), 3);
    EXPECT_EQ(GameConfig::userData->status->money, price);

    tap(Target("EarthBtBuy").beside("ぶどうジュース"));
    tap(Target("EarthBtBuy").within(PageManager::earthShopDetail));
    settle();
    EXPECT_EQ(link.last("buy").parameters, Value::list({43, juice, 0}));
    EXPECT_EQ(countOf("EarthBuyIconRecipe"), 2);
    EXPECT_FALSE(sees("ぶどうジュース"));
    EXPECT_EQ(GameConfig::userData->status->money, 0);
    EXPECT_FALSE(canTap(Target("EarthBtBuy").beside("焼きたてパン"))) << "what costs more than the coins waits";
    EXPECT_TRUE(sees("焼きたてパン"));
    EXPECT_EQ(link.count("getPlayerStatus"), 2) << "the status is fetched after a purchase";
    expectClientEqualsServer();
}

TEST_F(EarthTopTest, TheTutorialFreesOnlyTheButtonThatItsStepExpects) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1, 12);
    play(account);
    settle();
    EarthTop& earth = *PageManager::earth;
    // The account is past the tutorial, so the step is set by hand in two places: in the tutorial,
    // and on the page, whose `set_tutorial` locks and frees the buttons.
    const auto atStep = [&](int step) {
        GameConfig::tutorial->step = step;
        earth.set_tutorial(step);
        wait(100);
        // Only the page's locks are looked at, not what the tutorial says over them.
        GameConfig::tutorial->messageFrame->off();
    };
    atStep(TutorialStep::EARTH_SET_BARRIER_WAIT);
    for (const auto& locked : {"EarthTopBtMove", "EarthTopBtSearch", "EarthTopBtRuck"}) {
        EXPECT_FALSE(canTap(locked)) << locked;
    }
    EXPECT_FALSE(sees("EarthTopBtMenu"));
    // The test gave this account no barrier tool, so the one in brackets comes from the step
    // itself.
    EXPECT_TRUE(sees("0（1）")) << "the tutorial offers a charge";
    tap("EarthTopBtBarrier");
    wait(100);
    // After the free use the label has half-width brackets, unlike the one before it, so the two
    // forms are not interchangeable.
    EXPECT_TRUE(sees("1(0)"));
    EXPECT_FALSE(canTap("EarthTopBtBarrier"));
    EXPECT_EQ(link.count("useTool"), 0) << "the tutorial's barrier is free";

    atStep(TutorialStep::EARTH_RETURN_COMPLETE);
    for (const auto& locked : {"EarthTopBtMove", "EarthTopBtSearch", "EarthTopBtRuck", "EarthTopBtBarrier"}) {
        EXPECT_FALSE(canTap(locked)) << locked;
    }
    EXPECT_FALSE(sees("EarthTopBtMenu"));

    // The lock includes `EARTH_RETURN_COMPLETE` itself, and one step later the main buttons are
    // free.
    atStep(TutorialStep::EARTH_RETURN_COMPLETE + 1);
    EXPECT_TRUE(canTap("EarthTopBtMove"));
    EXPECT_TRUE(canTap("EarthTopBtSearch"));
    EXPECT_TRUE(canTap("EarthTopBtRuck"));
    // The menu opened here stays open for the last check. Its shop button is already free, while
    // the labo button waits for `SECOND_TUTORIAL_COMPLETE`.
    tap("EarthTopBtMenu");
    wait(400);
    EXPECT_FALSE(canTap("EarthTopBtHomeLabo"));
    EXPECT_TRUE(canTap("EarthTopBtHomeShop"));

    atStep(TutorialStep::SECOND_TUTORIAL_COMPLETE);
    EXPECT_TRUE(canTap("EarthTopBtHomeLabo"));
}

} // namespace
} // namespace game
