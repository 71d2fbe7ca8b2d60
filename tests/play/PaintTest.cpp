#include "game/component/button/SimpleButton.h"
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/view/character/EnemyUnit.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/EnemyRoute.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/LevelUp.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/labo/LaboList.h"
#include "support/Driver.h"
#include "support/Field.h"
#include "support/PaintComparison.h"

namespace game {
namespace {

using support::Target;

/// Plays a road through the game and, after every frame, compares the canvas that is painted only where something
/// changed with a whole paint of the same frame, at the canvas scale given: one pixel a point, or as many as a window
/// of another size shows.
class PaintTest : public testing::TestWithParam<double>, public support::Driver {
protected:
    void SetUp() override {
        account = accounts.finishedTutorial();
        accounts.edit(account, [](server::Player& player) {
            player.areaLevel = 5;
            player.coins = 50000;
        });
        for (const std::string_view item : {"ころころ石", "わき水", "こねこね粘土", "うっとりオイル"}) {
            accounts.giveItem(account, accounts.id(item), 3, 1);
        }
        accounts.giveRecipe(account, accounts.recipeId("うっとりオイル"), 2);
        afterEveryFrame([this] { paints.compare(host()); });
    }

    void TearDown() override { afterEveryFrame(nullptr); }

    static FieldMap& field() { return *GameConfig::fieldMap; }

    /// A stop to search at that a route leads to now, on an enemy's round where there is one.
    int searchableStop() {
        const NodeMap& nodes = *field().nowNodeMap;
        std::vector<int> candidates;
        for (const auto& enemy : field().enemys) {
            const auto& round = enemy->get_enemyRoute()->routes;
            candidates.insert(candidates.end(), round.begin(), round.end());
        }
        for (int id = 1; id <= MOST_NODES; ++id) {
            candidates.push_back(id);
        }
        for (const int id : candidates) {
            const Ref<Node> node = nodes.nodeById(id);
            const bool searchable =
                node && (node->type == BlockType::MaterialGrid || node->type == BlockType::CardGrid);
            if (searchable && id != nodes.nowNodeId && !nodes.findRoutes(node).empty()) {
                return id;
            }
        }
        return 0;
    }

    static constexpr int MOST_NODES = 400;

    std::string account;
    support::PaintComparison paints{"paint-" + std::to_string(GetParam())};
};

TEST_P(PaintTest, PaintingOnlyWhatChangedGivesTheWholePaintsPixelsAllTheWay) {
    paints.stretch = "title";
    launch(account);
    host().set_canvasScale(GetParam());
    waitForStartButton();
    wait(3000);
    tap("StartBt");
    settle();

    paints.stretch = "a main page";
    tap("BasicBtItemBox");
    waitFor("ItemBoxTopLabelTitle");
    settle();
    tap("CommonBtGoBack");
    settle();

    paints.stretch = "the roulette";
    tap(PageManager::zevudize->laboBt);
    waitFor("CommonBtGoBack");
    tap(Target("うっとりオイル").within(PageManager::laboList));
    waitFor("LaboTopBtEvolution");
    tap("LaboTopBtEvolution");
    waitFor("LaboTopBtStartEvolution");
    tap("LaboTopBtStartEvolution");
    waitFor("CommonBtOk");
    tap("CommonBtOk");
    settle();

    paints.stretch = "a level-up, a sub page";
    PageManager::home->areaLevelUp(2);
    MainView::instance->changePage(PageManager::home);
    waitUntil("the level-up", [] { return MainView::instance->nowSubPage.get() == PageManager::levelUp.get(); });
    wait(1000);
    tap("CommonBtClose");
    settle();

    paints.stretch = "the ship";
    tap("HomeTopBtShip01");
    waitFor("MapSelecterTopLabelTitle");
    settle();
    paints.stretch = "a flight";
    tap("MapSelecterTopSliderBt01");
    waitUntil(
        "the stage", [] { return GameConfig::gameLogic->nowMode == ModeType::EARTH; }, 90'000);
    settle();

    paints.stretch = "the field";
    wait(3000);
    paints.stretch = "the map dragged";
    // Across the screen and back, so that the map's pictures reach past each edge of the canvas in turn.
    for (const auto& [from, to] :
         std::array{std::pair(Point(300, 700), Point(420, 610)), std::pair(Point(60, 350), Point(460, 1050)),
                    std::pair(Point(460, 1050), Point(60, 300)), std::pair(Point(360, 640), Point(361.3, 700.7))}) {
        drag(from, to, 400);
        wait(500);
    }
    paints.stretch = "a move";
    tap("EarthTopBtMove");
    const int goal = searchableStop();
    ASSERT_GT(goal, 0) << "nothing to search within reach";
    const Ref<Node> node = field().nowNodeMap->nodeById(goal);
    field().setGridToCenter({static_cast<double>(node->addressX), static_cast<double>(node->addressY)});
    tap(Target(support::nodeArea(goal)));
    waitUntil("the routes", [&] { return sees("EarthInfoLabelB") || sees("EarthInfoLabelC"); });
    tap("CommonBtOk");
    // An enemy may come and raid the rucksack on the way, and the walk goes on once that is told.
    waitUntil(
        "the walk",
        [&] {
            if (canTap("CommonBtOk")) {
                tap("CommonBtOk");
            }
            return GameConfig::gameLogic->playerNowNode->id == goal;
        },
        120'000);
    // Or once there.
    waitUntil("the search to be offered", [&] {
        if (canTap("CommonBtOk")) {
            tap("CommonBtOk");
        }
        return canTap("EarthTopBtSearch");
    });
    paints.stretch = "a search";
    tap("EarthTopBtSearch");
    wait(3000);

    paints.stretch = "a window resize";
    host().set_canvasScale(GetParam() == 1.5 ? 1 : 1.5);
    wait(1000);
    host().set_canvasScale(GetParam());
    wait(1000);

    paints.stretch = "a lost context";
    host().loseContext();
    wait(1000);

    EXPECT_EQ(paints.mismatches, 0) << paints.summary();
    EXPECT_GT(paints.paintedInPart, paints.frames / 2) << paints.summary();
}

// One to one, two larger scales, and that of a window of 1003 x 1497, whose height the canvas fills: 842 x 1497.
constexpr std::array SCALES = {1.0, 4.0 / 3, 1.5, 1497.0 / 1280};
constexpr std::array SCALE_NAMES = {"OneToOne", "FourThirds", "OneAndAHalf", "Window1003x1497"};

INSTANTIATE_TEST_SUITE_P(Scales, PaintTest, testing::ValuesIn(SCALES),
                         [](const testing::TestParamInfo<double>& info) { return SCALE_NAMES.at(info.index); });

} // namespace
} // namespace game
