#include "game/view/fieldMap/node/NodeMap.h"
#include "game/config/ConfigData.h"
#include "game/view/fieldMap/node/Node.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

using Routes = std::vector<NodeMap::NodeIds>;

/// One step costs this much stamina in these graphs.
constexpr int STEP = 10;

class NodeMapTest : public testing::Test {
protected:
    NodeMapTest() { ConfigData::MOVE_EXPEND_STAMINA = STEP; }
    ~NodeMapTest() override { ConfigData::MOVE_EXPEND_STAMINA = 0; }

    void TearDown() override { Object::collect(); }

    static Routes routesTo(NodeMap& map, int destination) { return map.findRoutes(map.nodes.at(destination)); }
};

/// The ship (1) is followed by two roads (2, 3), a stop (4), a stop (5), and a stop (6) beyond that.
constexpr std::string_view ROAD_AWAY = "1,1,1,0,0,0,0,2\n"
                                       "1,2,5,0,0,0,1,1,3\n"
                                       "1,3,5,0,0,0,2,2,4\n"
                                       "1,4,0,0,0,0,3,3,5\n"
                                       "1,5,2,0,0,0,4,4,6\n"
                                       "1,6,4,0,0,0,5,5\n";

/// Two ways from the ship (1) over a town (2) or a search spot (3) to a stop (4); a stop (5) hangs off neither.
constexpr std::string_view DIAMOND = "1,1,1,0,0,0,0,2,3\n"
                                     "1,2,3,0,0,1,0,1,4\n"
                                     "1,3,4,0,0,0,1,1,4\n"
                                     "1,4,0,0,0,1,1,2,3\n"
                                     "1,5,0,0,0,9,9\n";

TEST_F(NodeMapTest, RoadsCostNoStepAndTheCapStopsTheSearchOneLinkShort) {
    struct Case {
        int stamina;
        int destination;
        Routes routes;
    };
    for (const auto& [stamina, destination, routes] : std::vector<Case>{
             // Too little for a step: only a neighbour of the player is offered.
             {STEP - 1, 2, {{1, 2}}},
             {STEP - 1, 3, {}},
             // One step reaches the stop behind both roads, and the stop beyond it is still offered.
             {STEP, 4, {{1, 2, 3, 4}}},
             {STEP, 5, {{1, 2, 3, 4, 5}}},
             {STEP, 6, {}},
             {2 * STEP, 6, {{1, 2, 3, 4, 5, 6}}},
             // Seven steps' worth goes no farther than five would.
             {7 * STEP, 6, {{1, 2, 3, 4, 5, 6}}},
             // The node stood on is a route of its own.
             {STEP, 1, {{1}}},
         }) {
        NodeMap map(ROAD_AWAY);
        map.searchRoute(stamina);
        EXPECT_EQ(routesTo(map, destination), routes) << stamina << " to " << destination;
    }
}

TEST_F(NodeMapTest, StaminaBelowOneStepsCostPaysForNoStepEvenWhereStepsAreFree) {
    constexpr int ANY = std::numeric_limits<int>::max();
    struct Case {
        int cost;
        int stamina;
        int steps;
    };
    for (const auto& [cost, stamina, steps] : {
             Case{10, 25, 2},
             Case{10, 10, 1},
             Case{10, 9, 0},
             Case{10, -1, 0},
             Case{1, -1, 0},
             Case{0, 0, ANY},
             Case{0, 7, ANY},
             Case{0, -1, 0},
         }) {
        ConfigData::MOVE_EXPEND_STAMINA = cost;
        EXPECT_EQ(ConfigData::affordableSteps(stamina), steps) << stamina << " at a cost of " << cost;
    }
    // With nothing to pay for a step, the field offers only the player's neighbours.
    NodeMap map(ROAD_AWAY);
    map.searchRoute(-1);
    EXPECT_EQ(routesTo(map, 2), (Routes{{1, 2}}));
    EXPECT_EQ(routesTo(map, 4), Routes{});
}

TEST_F(NodeMapTest, ALevelCountsStopsAndNotRoads) {
    NodeMap map(ROAD_AWAY);
    map.searchRoute(5 * STEP);
    std::vector<int> levels;
    for (int id = 1; id <= 6; ++id) {
        levels.push_back(map.nodes[id]->nodeLevel);
    }
    EXPECT_EQ(levels, (std::vector<int>{0, 0, 0, 1, 2, 3}));
}

TEST_F(NodeMapTest, EveryWayIsOfferedOnceAndTheSearchStartsWhereThePlayerStands) {
    NodeMap map(DIAMOND);
    map.searchRoute(5 * STEP);
    EXPECT_EQ(routesTo(map, 4), (Routes{{1, 2, 4}, {1, 3, 4}}));
    // Both neighbours lead back to the node stood on, but it is offered once.
    EXPECT_EQ(routesTo(map, 1), (Routes{{1}}));
    EXPECT_EQ(routesTo(map, 5), Routes{});

    map.nowNodeId = 4;
    map.searchRoute(5 * STEP);
    EXPECT_EQ(routesTo(map, 1), (Routes{{4, 2, 1}, {4, 3, 1}}));
}

TEST_F(NodeMapTest, ALineIsReadFieldByField) {
    struct Case {
        std::string_view line;
        BlockType type;
        std::vector<int> links;
        Point cell;
    };
    for (const auto& [line, type, links, cell] : std::vector<Case>{
             {"1,7,3,0,0,12,-4,6,8,9,10", BlockType::TownGrid, {6, 8, 9, 10}, {12, -4}},
             {"1,7,7,0,0,1,2", BlockType::None, {}, {1, 2}},
             {"1,7, 3,0,0, 5x,y", BlockType::None, {}, {5, 0}},
             {"1,7,5", BlockType::Road, {}, {0, 0}},
         }) {
        const Node node(line);
        EXPECT_EQ(node.id, 7) << line;
        EXPECT_EQ(node.type, type) << line;
        EXPECT_EQ(node.onNodeId, links) << line;
        EXPECT_EQ(Point(node.addressX, node.addressY), cell) << line;
    }
    EXPECT_TRUE(Node("1,7,1,1,0,0,0").notMoveEnemy);
    EXPECT_FALSE(Node("1,7,1,2,0,0,0").notMoveEnemy);
}

TEST_F(NodeMapTest, OnlyLinesEndedByALineBreakAreFoundByTheirCell) {
    const NodeMap ended(DIAMOND);
    ASSERT_NE(ended.nodeAt({9, 9}), nullptr);
    EXPECT_EQ(ended.nodeAt({9, 9})->id, 5);

    const NodeMap unended(DIAMOND.substr(0, DIAMOND.size() - 1));
    EXPECT_EQ(unended.nodeAt({9, 9}), nullptr);
    EXPECT_EQ(unended.nodeAt({1, 1})->id, 4);
    EXPECT_EQ(unended.nodeById(5)->id, 5);
}

TEST_F(NodeMapTest, ADamagedNodeFileIsRefused) {
    for (const std::string_view csv : {"", "1,1,1,0,0,0,0,2\n", "1,1,1,0,0,0,0\n1,3,0,0,0,1,0\n"}) {
        EXPECT_THROW(NodeMap{csv}, std::runtime_error) << csv;
    }
}

TEST_F(NodeMapTest, ARingIsOfferedBothWaysAndADetourThroughTheDestinationEndsThere) {
    // A ring of stops, each link listed at both ends, reaches five steps round either way.
    std::string ring;
    constexpr int SIZE = 12;
    for (int id = 1; id <= SIZE; ++id) {
        const int before = id == 1 ? SIZE : id - 1;
        const int after = id == SIZE ? 1 : id + 1;
        ring += "1," + std::to_string(id) + ",0,0,0," + std::to_string(id) + ",0," + std::to_string(before) + "," +
                std::to_string(after) + "\n";
    }
    NodeMap map(ring);
    map.searchRoute(5 * STEP);
    EXPECT_EQ(routesTo(map, 6), (Routes{{1, 2, 3, 4, 5, 6}}));
    EXPECT_EQ(routesTo(map, 7), (Routes{{1, 12, 11, 10, 9, 8, 7}, {1, 2, 3, 4, 5, 6, 7}}));
    EXPECT_EQ(routesTo(map, 12), (Routes{{1, 12}}));
}

} // namespace
} // namespace game
