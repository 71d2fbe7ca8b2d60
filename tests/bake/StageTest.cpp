/*
 * Checks that the first stage's source becomes the expected graph of nodes, and that spoilt
 * variants of it are refused with a fitting reason. Each variant is the real source with one piece
 * of text exchanged, so the cases depend on its exact wording and change along with it.
 */
#include "bake/stages/StageChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace bake::stages {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// What the bake says of the first stage once `from` is replaced by `to` in its source; empty if it is accepted.
std::string complaint(const std::string& from, const std::string& to) {
    std::string source = readFile(FIRST_STAGE);
    // Only the first occurrence is replaced. If the text is no longer in the source, find returns
    // npos and replace throws std::out_of_range, so an outdated case does not pass unnoticed.
    source.replace(source.find(from), from.size(), to);
    try {
        checkStage(Stage::parse(source, "spoilt.toml"));
    } catch (const ContentError& error) {
        return error.what();
    }
    return {};
}

TEST(Stage, RoadsBecomeChainsOfNodesLinkedBothWays) {
    const Stage stage = Stage::parse(readFile(FIRST_STAGE), FIRST_STAGE);
    EXPECT_NO_THROW(checkStage(stage));
    // One way climbs the ids and the other descends, so links must work in both directions. They
    // meet at node 5, where the road forks to 6 and 7.
    EXPECT_THAT(stage.way(1, 12), ElementsAre(1, 2, 3, 4, 5, 6, 8, 10, 12));
    EXPECT_THAT(stage.way(22, 5), ElementsAre(22, 19, 16, 13, 11, 9, 7, 5));
    EXPECT_EQ(stage.node(11).cell, (Cell{34, 36}));
}

TEST(Stage, ABadSourceIsRefusedWithItsEntryAndTheReason) {
    struct Case {
        std::string from;
        std::string to;
        std::string reason;
    };
    const std::string road = "{ from = 1, to = 60 },";
    const std::string enemy = "[124, 77, 74, 71, 75, 78],";
    // The long road and the enemy entry are named because several cases spoil them differently;
    // some add an entry beside the original instead of replacing it.
    const std::vector<Case> cases{
        {"id = 5, kind", "id = 1, kind", "line 6: id 1 is below 1 or used twice"},
        {"\"plain\"", "\"meadow\"", "unknown kind of stop `meadow`"},
        {"\"plain\"", "\"ship\"", "node 5: the ship's stop must be node 1"},
        {"[2, 3, 4]", "[2, 3, 999]", "node 999: the ids below it have a gap"},
        {road, "{ from = 1, to = 600 },", "`to` is not a stop"},
        {road, "{ from = 1, to = 61 },", "roads may meet only at stops"},
        {road, "{ from = 1, to = 57 },", "must follow a row or a column"},
        {road, road + "{ from = 1, to = 43 },", "the ship parks on its cell"},
        {"via = [[34, 36]]", "via = [[34, 34], [38, 34]]", "without a link"},
        {"stops = [", "stops = [{ id = 100, kind = \"item\", cell = [14, 17] },", "node 100: no road leads there"},
        {"stops = [", "stops = [{ id = 100, kind = \"item\", cell = [1, 1] },", "node 100: it is too near the edge"},
        {enemy, "[5, 60],", "enemy 2: its way from node 5 crosses the ship's stop"},
        {enemy, "[124, 2],", "enemy 2: node 2 is not a stop"},
        {enemy, enemy + enemy, "the tutorial needs one or two"},
        {"[6, 8, 10]", "[8, 6, 10]", "node 5: the tutorial's enemy walks from it to node 6"},
        {"id = 12, kind = \"item\"", "id = 12, kind = \"card\"", "node 12: the tutorial searches it"},
    };
    for (const auto& [from, to, reason] : cases) {
        // An accepted variant yields an empty text, which contains none of the reasons and so
        // fails here.
        EXPECT_THAT(complaint(from, to), HasSubstr(reason)) << to;
    }
}

} // namespace
} // namespace bake::stages
