/*
 * Plays the stage map with the client against a test server: landing, walking, being caught by
 * enemies, searching, dragging, zooming, changing stages, and starts with a damaged file or a
 * wrong answer. The parameterised test makes one long trip per stage, while the flow tests mostly
 * begin at a chosen node and look at a single situation. Answers are held, delayed, refused or
 * edited through link, and this has to be arranged before the action that sends the call. Results
 * are read from the screen, from the game's global state and from the calls that link has counted.
 * Enemies keep moving meanwhile, so goals are picked at run time and long waits keep the game
 * awake.
 */
#include "support/Field.h"
#include "game/core/GameLogic.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/model/datas/UserData.h"
#include "game/view/character/EnemyUnit.h"
#include "game/view/character/PlayerUnit.h"
#include "game/view/fieldMap/ClickGrid.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/EnemyRoute.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "support/Driver.h"

#include "platform/base/Text.h"
#include "platform/render/Picture.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace game {
namespace {

using support::containing;
using support::Target;

/// A stage, and whether the server takes its time over the moves and the enemies.
struct Trip {
    // Counted from 1. It is also the number in the stage's button name and the value expected in
    // the selectStage call.
    int stage;
    // Delays the answers to moveStart, touchAI and attackAI by LATE_MS each time the trip arranges
    // it.
    bool lateAnswers;
};

// GoogleTest finds this function through the namespace of Trip, so the two must stay together.
// Without it a failing trip would be printed as raw bytes.
void PrintTo(const Trip& trip, std::ostream* out) {
    *out << "stage " << trip.stage << (trip.lateAnswers ? ", the server's answers late" : "");
}

class FieldTest : public support::PlayTest, public testing::WithParamInterface<Trip> {
protected:
    // The trip waits half of this after confirming a route, to see that the player stands still
    // while the answer is on its way.
    static constexpr double LATE_MS = 3000;

    // Needs a launched game that has built its map. Code that may run earlier, like the tour's
    // condition, checks the pointer first.
    static FieldMap& field() { return *GameConfig::fieldMap; }

    /// Picks a stop on an enemy's round that a route leads to now, and the number of routes there.
    std::pair<int, int> stopOnARound() {
        // Collects the node numbers of the enemies' rounds in a set, which drops duplicates and
        // hands them out in rising order, then takes the first that qualifies. With rounds over 4,
        // 7 and 9, where 4 is a road and the player stands on 7, only 9 is left to be tried for
        // routes.
        const NodeMap& nodes = *field().nowNodeMap;
        std::set<int> rounds;
        for (const auto& enemy : field().enemys) {
            rounds.insert(enemy->get_enemyRoute()->routes.begin(), enemy->get_enemyRoute()->routes.end());
        }
        for (const int id : rounds) {
            const Ref<Node> node = nodes.nodeById(id);
            // Roads and images are passed through and cannot be chosen as a goal. A number without
            // a node gives null and is skipped as well.
            const bool stop = node && node->type != BlockType::Road && node->type != BlockType::Image;
            // Routes are searched only for a stop other than the player's own; in the other cases
            // the count is 0 and the loop moves on.
            if (const auto routes = stop && id != nodes.nowNodeId ? nodes.findRoutes(node).size() : 0; routes > 0) {
                return {id, static_cast<int>(routes)};
            }
        }
        // This failure does not end the test by itself. The callers check that the goal is above 0
        // and stop there.
        ADD_FAILURE() << "no enemy walks within reach";
        return {0, 0};
    }

    /// Brings the stop into view, as a finger would drag it there, and touches it.
    void touchStop(int id) {
        const Ref<Node> node = field().nowNodeMap->nodeById(id);
        ASSERT_NE(node, nullptr);
        // Only a stop that lies on the stage can be touched, so the map is moved first. A failed
        // assertion in this method returns to the caller, which then waits for routes in vain.
        field().setGridToCenter({static_cast<double>(node->addressX), static_cast<double>(node->addressY)});
        DisplayObject* area = support::nodeArea(id);
        ASSERT_NE(area, nullptr) << "node " << id;
        tap(Target(area));
    }

    void waitForRoutes() {
        // Either of the two labels shows that the route dialog is open. The test of a catch during
        // the choice looks for the same pair to see that it has closed.
        waitUntil("the routes", [&] { return sees("EarthInfoLabelB") || sees("EarthInfoLabelC"); });
    }

    /// Enemies take their time; the game must not fall asleep meanwhile.
    void awaitAwake(const std::string& what, const std::function<bool()>& condition, double limitMs = 600'000) {
        // Looks every 500 ms, and not at all longer than needed: a condition that already holds
        // returns at once. An activation is sent on the first round and then whenever another
        // 60,000 ms have passed, which is every 120 rounds. With the default limit the assertion
        // fails when the count reaches 600,000, after 1200 waits. It ends only this method, so the
        // caller continues.
        for (double waited = 0; !condition(); waited += 500) {
            ASSERT_LT(waited, limitMs) << "waited in vain for " << what;
            if (static_cast<int>(waited) % 60'000 == 0) {
                send(platform::Host::ACTIVATE);
            }
            wait(500, 50);
        }
    }

    // Uses the test's parameter, so it is for the parameterised trips only. The flow tests have
    // none and call screenshot directly.
    void shot(const std::string& what) { screenshot("stage" + std::to_string(GetParam().stage) + "-" + what); }
};

// One trip from home to the end of a raid, followed by dragging and zooming. Its parts build on
// each other: the barrier has to be used up before the raid can happen, and the rucksack has to be
// still empty for the raid's message to match.
TEST_P(FieldTest, TheShipLandsTheMapIsToldAndWalkedAndEnemiesCatchThePlayer) {
    const auto [stage, late] = GetParam();
    const std::string account = accounts.finishedTutorial();
    accounts.edit(account, [](server::Player& player) {
        player.areaLevel = 5;
        // A single charge, so that the first catch is held off and the second one robs.
        player.barrierCharges = 1;
    });
    play(account);
    tap("HomeTopBtShip01");
    waitFor("MapSelecterTopLabelTitle");
    settle();
    // Each drag of 356 points to the left brings up the next plate. Stage 1 needs none, stage 4
    // needs three.
    for (int plate = 1; plate < stage; ++plate) {
        drag({500, 1000}, {144, 1000});
        settle();
    }
    tap("MapSelecterTopSliderBt0" + std::to_string(stage));

    // The camera flies over the map before the Earth page takes the touches.
    std::set<std::pair<double, double>> seen;
    // Builds a condition that notes each distinct position of the map and ends at the wanted
    // number of them or when the Earth page takes over. The number is captured by value, because
    // the returned condition outlives this call's parameter. The map is checked first, since the
    // condition is already asked while the stage is loading.
    const auto tourOrArrival = [&](size_t views) {
        return [&, views] {
            if (GameConfig::fieldMap && field().nowNodeMap) {
                seen.insert({field().get_offset().x, field().get_offset().y});
            }
            return seen.size() >= views || GameConfig::gameLogic->nowMode == ModeType::EARTH;
        };
    };
    waitUntil("the tour", tourOrArrival(60), 90'000);
    shot("touring");
    // No set can grow to this size, so here only the change of mode ends the wait.
    waitUntil("the stage to begin", tourOrArrival(SIZE_MAX), 90'000);
    // The first wait ended at 60 positions, so more than that means the camera was still moving
    // after the picture. If the Earth page came up early, that wait ended through the mode, and
    // this check reports the short tour.
    EXPECT_GT(seen.size(), 60U) << "the camera toured";
    EXPECT_EQ(link.last("selectStage").parameters, Value::list({stage}));
    settle();
    shot("arrived");
    EXPECT_EQ(GameConfig::gameLogic->playerNowNode->id, 1);
    EXPECT_TRUE(canTap("EarthTopBtReturn"));

    tap("EarthTopBtMove");
    const auto [goal, routes] = stopOnARound();
    ASSERT_GT(goal, 0);
    touchStop(goal);
    waitForRoutes();
    shot("route");
    EXPECT_EQ(canTap("EarthRouteRight"), routes > 1) << routes << " routes";
    // The second route, when there is one, is what the right arrow shows; the server is told it whole and by its stops.
    const NodeMap::NodeIds chosen =
        field().nowNodeMap->findRoutes(field().nowNodeMap->nodeById(goal))[routes > 1 ? 1 : 0];
    // The route was copied above while the choice was open, because the walk changes the player's
    // node and with it the routes that would be found.
    if (routes > 1) {
        tap("EarthRouteRight");
    }
    std::vector<std::string> all;
    std::vector<std::string> stops;
    for (const int id : chosen) {
        all.push_back(std::to_string(id));
        const BlockType type = field().nowNodeMap->nodeById(id)->type;
        // The list of stops leaves out the start and whatever is merely passed, while the full
        // list keeps both. A route 1, 30, 5, 31, 8 with roads at 30 and 31 gives "5,8" as stops
        // and "1,30,5,31,8" as the whole.
        if (id != chosen.front() && type != BlockType::Road && type != BlockType::Image && type != BlockType::None) {
            stops.push_back(std::to_string(id));
        }
    }
    if (late) {
        link.delayNext("moveStart", LATE_MS);
    }
    tap("CommonBtOk");
    if (late) {
        // At half the delay the answer cannot be in yet, so a player who has left node 1 started
        // without the server's consent.
        wait(LATE_MS / 2);
        EXPECT_EQ(GameConfig::gameLogic->playerNowNode->id, 1) << "no step before the server agrees";
    }
    // Both conditions are needed: the node tells where the player is, the state tells that the
    // walk has been concluded there.
    awaitAwake("the walk", [&, goal = goal] {
        return GameConfig::gameLogic->playerNowNode->id == goal &&
               GameConfig::gameLogic->nowState == StateType::EarthMoveEnd;
    });
    shot("walked");
    EXPECT_EQ(link.last("moveStart").parameters,
              Value::list({"[" + platform::text::join(stops, ",") + "]", "[" + platform::text::join(all, ",") + "]"}));

    // The one charge of barrier holds off the first enemy, and the next one robs.
    if (late) {
        link.delayNext("touchAI", LATE_MS);
    }
    awaitAwake("an enemy's touch", [&] { return link.count("touchAI") > 0; });
    // The touch is counted when it is sent, but the barrier falls only with the answer. Checking
    // attackAI before that would prove nothing.
    awaitAwake("the barrier", [&] { return GameConfig::userData->status->barrierNum == 0; });
    EXPECT_EQ(link.count("attackAI"), 0) << "the barrier held";
    shot("barrier");
    // A delay applies to one call, so it is arranged again for the second catch, now also for the
    // raid that follows it.
    if (late) {
        link.delayNext("touchAI", LATE_MS);
        link.delayNext("attackAI", LATE_MS);
    }
    awaitAwake("a raid", [&] { return sees(containing("何も持っていませんでした。")); });
    shot("raid");
    tap("CommonBtOk");
    settle();
    // Two catches but one raid, since the barrier took the first.
    EXPECT_EQ(link.count("attackAI"), 1);

    // Looking round.
    const Point before = field().get_offset();
    drag({360, 760}, {260, 660});
    settle();
    EXPECT_NE(field().get_offset(), before) << "the map follows a finger";
    const double unzoomed = field().get_scale();
    pinch({360, 700}, 150, 300);
    settle();
    const double zoomed = field().get_scale();
    EXPECT_GT(zoomed, unzoomed);
    // The width is worked out below from the ratio of the two scales. A zoom stopped at its limit
    // would give a smaller ratio and with it a false width.
    EXPECT_LT(zoomed, 1.5) << "the zoom is not held at its limit";
    shot("zoomed");
    pinch({360, 700}, 300, 100);
    settle();
    // Fingers that part by 150 points widen the map by five times that, fingers that close by 200 points narrow it by
    // twice that, each from the zoom and the width that its pinch began with.
    const double width = 5 * 150 / (zoomed / unzoomed - 1);
    // If the first pinch took the scale from 1.0 to 1.25, the width is 750 / 0.25 = 3000. Closing
    // by 200 points takes away 400, so the scale should be 1.25 * 2600 / 3000, about 1.083.
    EXPECT_NEAR(field().get_scale(), zoomed * (width - 2 * 200) / width, 1e-6);
    expectClientEqualsServer(false);
}

using FieldFlowTest = FieldTest;

TEST_F(FieldFlowTest, ACatchAnsweredWhileARouteIsChosenClosesTheChoice) {
    const std::string account = accounts.finishedTutorial();
    // Node 22 lies on an enemy's round.
    accounts.putOnStage(account, 1, 22, {accounts.id("わき水")});
    play(account);
    settle();
    // Held before the enemy arrives, so that the catch is known to the client but its answer comes
    // in only after the route dialog has opened.
    link.holdNext("touchAI");
    awaitAwake("an enemy's touch", [&] { return link.count("touchAI") > 0; });
    tap("EarthTopBtMove");
    const auto [goal, routes] = stopOnARound();
    ASSERT_GT(goal, 0);
    touchStop(goal);
    waitForRoutes();
    // Seen here so that its absence after the raid means that the raid removed it.
    EXPECT_TRUE(field().get_blackMaskSp()->get_visible());

    link.release();
    // The player carries one item, so this raid lists a loss instead of saying that there was
    // nothing to take.
    awaitAwake("the raid", [&] { return sees("以下のアイテムを失いました。"); });
    EXPECT_FALSE(sees("EarthInfoLabelB") || sees("EarthInfoLabelC")) << "the route dialog closed";
    EXPECT_FALSE(field().get_blackMaskSp()->get_visible());
    EXPECT_EQ(GameConfig::gameLogic->nowState, StateType::EarthNone);
    screenshot("catch-while-choosing");
    tap("CommonBtOk");
    settle();
    // The choice was dropped without being sent, so the player is still at node 22. The same goal
    // can therefore be chosen again, which shows that the route dialog works after being closed
    // this way.
    EXPECT_EQ(link.count("moveStart"), 0);
    EXPECT_EQ(GameConfig::gameLogic->playerNowNode->id, 22);
    tap("EarthTopBtMove");
    touchStop(goal);
    waitForRoutes();
    tap("CommonBtOk");
    awaitAwake("the walk", [&, goal = goal] { return GameConfig::gameLogic->playerNowNode->id == goal; });
    expectClientEqualsServer(false);
}

TEST_F(FieldFlowTest, AFindIsShownOnceTheTimerAndItsOwnAnswerAreBothIn) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1, 12);
    play(account);
    settle();

    // The server refuses: the player stands idle again and can search once more.
    link.refuseNext("searchStart");
    tap("EarthTopBtSearch");
    waitFor("ゲンキが不足しています。\nゲンキ回復薬を買いますか？");
    settle();
    EXPECT_EQ(field().player->nowState, StateType::EarthWait);
    tap("CommonBtCancel");
    settle();

    // An undisturbed search comes first. It leaves a find in the client, which the next step needs
    // to show that an old result is not used again.
    tap("EarthTopBtSearch");
    waitFor("EarthInfoLabelGetItem");
    tap("CommonBtOk");
    settle();

    // The earlier find must not stand in for one that is late.
    link.holdNext("searchEnd");
    tap("EarthTopBtSearch");
    waitForCall("searchEnd");
    // Long enough for the search's own timer to run out, so that from here on only the held answer
    // is missing.
    wait(15'000);
    EXPECT_FALSE(sees("EarthInfoLabelGetItem")) << "nothing is shown before the find is known";
    link.release();
    waitFor("EarthInfoLabelGetItem");
    tap("CommonBtOk");
    settle();

    // A find of another kind opens nothing, and the buttons come back.
    link.editNext("searchEnd", [](Value& answer) { answer = Value::record({{"result", true}, {"event_type", 1}}); });
    tap("EarthTopBtSearch");
    // The same time is allowed as before, so a window that was going to open would have done so by
    // now.
    wait(15'000);
    settle();
    EXPECT_FALSE(sees("EarthInfoLabelGetItem"));
    EXPECT_TRUE(canTap("EarthTopBtSearch"));
    EXPECT_TRUE(canTap("EarthTopBtMove"));
}

TEST_F(FieldFlowTest, ACatchOnTheWayStopsTheWalkUntilTheRaidIsOver) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1, 22, {accounts.id("わき水")});
    play(account);
    settle();
    // Back and forth along the enemies' rounds, until one of them meets the player on the way.
    bool caughtOnTheWay = false;
    for (int walk = 0; walk < 30 && !caughtOnTheWay; ++walk) {
        // Catches from earlier rounds stay in the count, so each walk is compared with the number
        // at its own start.
        const int touches = link.count("touchAI");
        tap("EarthTopBtMove");
        const auto [goal, routes] = stopOnARound();
        ASSERT_GT(goal, 0);
        touchStop(goal);
        waitForRoutes();
        tap("CommonBtOk");
        awaitAwake("the walk or a catch", [&] {
            return link.count("touchAI") > touches || GameConfig::gameLogic->nowState == StateType::EarthMoveEnd;
        });
        // The walk ended without a catch, so there is no raid to close and the next round picks a
        // new goal.
        if (link.count("touchAI") == touches) {
            settle();
            continue;
        }
        // A catch can also come just as the walk ends. It counts only if the walk was still going
        // on; otherwise the raid is closed in the same way and the search continues.
        caughtOnTheWay = GameConfig::gameLogic->nowState == StateType::EarthMoveStart;
        const int stoppedAt = GameConfig::gameLogic->playerNowNode->id;
        // Either message will do, because a raid in an earlier round may already have taken the
        // only item.
        awaitAwake("the raid", [&] {
            return sees(containing("以下のアイテムを失いました。")) || sees(containing("何も持っていませんでした。"));
        });
        if (caughtOnTheWay) {
            EXPECT_EQ(GameConfig::gameLogic->playerNowNode->id, stoppedAt) << "the player waits for the raid";
            screenshot("caught-on-the-way");
        }
        tap("CommonBtOk");
        // Once the raid is confirmed the player goes on to the same goal without being told again.
        // If the catch came at the end of the walk, this holds at once.
        awaitAwake("the rest of the walk", [&, goal = goal] {
            return GameConfig::gameLogic->playerNowNode->id == goal &&
                   GameConfig::gameLogic->nowState == StateType::EarthMoveEnd;
        });
        settle();
    }
    EXPECT_TRUE(caughtOnTheWay);
    expectClientEqualsServer(false);
}

TEST_F(FieldFlowTest, AStopTouchedAndMovedThreePointsIsStillATapButFourIsADrag) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1);
    play(account);
    settle();
    // Slides a finger from the stop's centre and tells whether that opened the node's information.
    // Calls are forgotten first, so that only this slide is counted, and the stop's position is
    // taken anew because the slide before has moved the map. An opened window is closed again for
    // the next slide.
    const auto tapped = [&](double slide) {
        link.forgetCalls();
        const Point from = areaOf(Target(support::nodeArea(12))).center();
        const Point before = field().get_offset();
        drag(from, from + Point(slide, 0), 0);
        settle();
        // The map moves by the full slide even when the touch still counts as a tap.
        EXPECT_EQ(field().get_offset().x - before.x, slide) << "the map follows at once";
        const bool opened = link.count("getNodeDetail") > 0;
        if (opened) {
            tap("CommonBtClose");
            settle();
        }
        return opened;
    };
    EXPECT_TRUE(tapped(3));
    EXPECT_FALSE(tapped(-4));
    EXPECT_TRUE(canTap("EarthTopBtMove")) << "the menus are back after the drag";
}

/// The touch areas of stops in a part of the tree.
std::vector<const ClickGrid*> touchAreas(const DisplayObject& object) {
    // Goes through the tree depth first. A touch area is taken as it is and its own children are
    // not searched, and an object that is neither an area nor a sprite ends its branch. The
    // pointers are borrowed from the tree, so they hold only while the tree stays as it is.
    std::vector<const ClickGrid*> found;
    if (const auto* grid = dynamic_cast<const ClickGrid*>(&object)) {
        found.push_back(grid);
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->get_children()) {
            std::ranges::copy(touchAreas(*child), std::back_inserter(found));
        }
    }
    return found;
}

TEST_F(FieldFlowTest, TheNextStageKeepsNothingOfTheLastOne) {
    const std::string account = accounts.finishedTutorial();
    accounts.edit(account, [](server::Player& player) { player.areaLevel = 5; });
    accounts.putOnStage(account, 1, 12);
    play(account);
    settle();
    tap("EarthTopBtMenu");
    wait(400);
    tap("EarthTopBtRetire");
    tap("CommonBtOk");
    settle();
    // Fatal, because the rest of the test starts from the home page.
    ASSERT_EQ(GameConfig::gameLogic->nowMode, ModeType::HOME);

    tap("HomeTopBtShip01");
    waitFor("MapSelecterTopLabelTitle");
    settle();
    for (int plate = 1; plate < 3; ++plate) {
        drag({500, 1000}, {144, 1000});
        settle();
    }
    tap("MapSelecterTopSliderBt03");
    waitUntil(
        "the third stage", [] { return GameConfig::gameLogic->nowMode == ModeType::EARTH; }, 90'000);
    settle();
    const NodeMap& nodes = *field().nowNodeMap;
    const auto areas = touchAreas(field());
    int stops = 0;
    for (const auto& node : nodes.nodes) {
        // Blocks are held weakly, so a node whose block is gone is not counted. Areas left over
        // from the first stage would make the number found in the tree larger than this one.
        stops += node->block.lock() && ClickGrid::suits(*node->block.lock()) ? 1 : 0;
    }
    EXPECT_EQ(std::ssize(areas), stops);
    for (const ClickGrid* area : areas) {
        const auto block = area->block.lock();
        ASSERT_NE(block, nullptr);
        // Guards the index on the next line. That line compares the blocks themselves, so a block
        // of the old stage is noticed even if its number exists in the new one.
        ASSERT_LT(block->node, std::ssize(nodes.nodes));
        EXPECT_EQ(nodes.nodes[block->node]->block.lock(), block) << "node " << block->node;
    }
    // Compares the node objects and not their numbers: node 1 exists on the first stage as well,
    // and an old one would have the same number.
    EXPECT_EQ(GameConfig::gameLogic->playerNowNode, nodes.nodeById(1));
}

// Neither the background's texture nor the atlases' keep a copy of their files; a new context reads them again.
TEST_F(FieldFlowTest, TheStageLooksTheSameAfterALostContext) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 1, 12);
    play(account);
    settle();
    const platform::Picture before = host().screenshot();
    host().loseContext();
    // No wait comes between the two pictures, since anything that moves on the map would make them
    // differ.
    EXPECT_TRUE(host().screenshot() == before);
}

TEST_F(FieldFlowTest, ADamagedStageFileIsNamedInAnAlert) {
    // The game reads a copy of its resources in which one stage's node file links to a node that it lacks.
    namespace fs = std::filesystem;
    const fs::path original = setup.resourceFolder;
    const fs::path copy = setup.dataFolder / "resources";
    fs::create_directories(copy / "map");
    // Everything outside the map folder is linked as a whole. The map folder is a real one, so
    // that a single file in it can be replaced.
    for (const auto& entry : fs::directory_iterator(original)) {
        if (entry.path().filename() != "map") {
            fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
        }
    }
    for (const auto& entry : fs::directory_iterator(original / "map")) {
        // The damaged file must not be linked: writing through a link would overwrite the original
        // that the other tests read.
        if (entry.path().filename() != "Stage02Node.csv") {
            fs::create_symlink(entry.path(), copy / "map" / entry.path().filename());
        }
    }
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the launch. The number 999 is the link to a node that does not exist.
    std::ofstream(copy / "map" / "Stage02Node.csv") << "2,1,1,0,0,0,0,2\n2,2,0,0,0,0,1,1,999\n";
    setup.resourceFolder = copy;

    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 2);
    // A launch without the waiting of play, because this start is expected to end in an alert and
    // not on the map.
    launch(account);
    waitUntil(
        "the alert", [&] { return alertText() == "マップを読み込めませんでした。\nStage02Node.csv\n"; }, 60'000);
    screenshot("damaged-stage");
    EXPECT_NE(GameConfig::gameLogic->nowMode, ModeType::EARTH);
}

TEST_F(FieldFlowTest, APlaceOutsideTheStageIsAWrongAnswer) {
    const std::string account = accounts.finishedTutorial();
    accounts.putOnStage(account, 3);
    // Arranged before the launch, as the stage's data is asked for while the client starts. Only
    // the player's place is changed; the rest of the answer stays valid.
    link.editNext("Stage.init", [](Value& answer) { answer.edit("my_node") = 999; });
    launch(account);
    waitUntil(
        "the alert", [&] { return alertText().starts_with("正しいデータを取得できませんでした。"); }, 60'000);
    EXPECT_NE(GameConfig::gameLogic->nowMode, ModeType::EARTH);
    // The client must not carry on with the false place and report a finished move from it.
    EXPECT_EQ(link.count("moveEnd"), 0);
}

// Stages 1 to 5 each run once, the even ones with late answers, and stage 1 runs a second time
// with late answers.
INSTANTIATE_TEST_SUITE_P(Stages, FieldTest,
                         testing::Values(Trip{1, false}, Trip{2, true}, Trip{3, false}, Trip{4, true}, Trip{5, false},
                                         Trip{1, true}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // wants each name once. The ending is what keeps Stage1 and
                             // Stage1Late apart.
                             return "Stage" + std::to_string(info.param.stage) + (info.param.lateAnswers ? "Late" : "");
                         });

} // namespace
} // namespace game
