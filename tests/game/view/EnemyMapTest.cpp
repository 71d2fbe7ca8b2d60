/*
 * Checks how lines of text become enemy routes, which are lists of node ids. ringOfFive() writes
 * the nodes as CSV, NodeMap reads them into a graph, and EnemyMap joins the key nodes of each line
 * by the shortest way over it.
 */
#include "game/view/fieldMap/node/EnemyMap.h"
#include "game/view/fieldMap/node/EnemyRoute.h"
#include "game/view/fieldMap/node/NodeMap.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Twenty nodes, of which 10, 11, 12, 13 and 20 are joined: a short way 10, 11, 20 and a long one 10, 12, 13, 20.
std::string ringOfFive() {
    const std::map<int, std::string> links = {
        {10, "11,12"}, {11, "10,20"}, {12, "10,13"}, {13, "12,20"}, {20, "13,11"}};
    std::string csv;
    // The ids run from 1 without a gap, since NodeMap refuses nodes with a missing id; those
    // outside the ring are filler without links.
    for (int id = 1; id <= 20; ++id) {
        csv += "1," + std::to_string(id) + ",0,0,0," + std::to_string(id) + ",0";
        if (links.contains(id)) {
            csv += "," + links.at(id);
        }
        csv += "\n";
    }
    return csv;
}

class EnemyMapTest : public testing::Test {
protected:
    void TearDown() override { Object::collect(); }
};

TEST_F(EnemyMapTest, KeysAreJoinedByTheShortestWaysAndTheEndTypeClosesTheRound) {
    struct Case {
        std::string_view line;
        std::vector<int> routes;
    };
    const auto graph = make<NodeMap>(ringOfFive());
    // The third field is the end type, the fourth the end-next index, and the keys follow. After
    // reaching 20, type 0 returns to 10, type 1 stops, and type 2 goes on to the key at that
    // index, so index 0 leads back to 10.
    for (const auto& [line, routes] : std::vector<Case>{
             {"1,3,0,0,10,20", {10, 11, 20, 11, 10}},
             {"1,3,1,0,10,20", {10, 11, 20}},
             {"1,3,2,0,10,20", {10, 11, 20, 11, 10}},
             // An end-next index on the last key or beyond ends the round there.
             {"1,3,2,1,10,20", {10, 11, 20}},
             {"1,3,2,7,10,20", {10, 11, 20}},
             {"1,3,1,0,10,13", {10, 12, 13}},
             // A trailing comma adds node 0, to which no way leads.
             {"1,3,1,0,10,20,", {10, 11, 20}},
             {"1,3,0,0", {}},
             {"\"1\",3,1,0,0x0A,20\r\n", {10, 11, 20}},
         }) {
        const auto map = make<EnemyMap>(line, graph);
        ASSERT_EQ(map->enemyRoutes.size(), 1U) << line;
        EXPECT_EQ(map->enemyRoutes[0]->routes, routes) << line;
    }
}

TEST_F(EnemyMapTest, LinesWithoutALeadingFieldAreSkipped) {
    const auto graph = make<NodeMap>(ringOfFive());
    const auto map = make<EnemyMap>("1,1,1,0,10,20\n,2,1,0,10,20\n\n1,3,1,0,20,10\n", graph);
    // The second line lacks its first field and the third is blank, so two of the four lines give
    // a route.
    ASSERT_EQ(map->enemyRoutes.size(), 2U);
    EXPECT_EQ(map->enemyRoutes[0]->routeID, 1);
    EXPECT_EQ(map->enemyRoutes[1]->routes, (std::vector<int>{20, 11, 10}));
}

} // namespace
} // namespace game
