/*
 * Pins the numbers behind saved tutorial progress, steps, symbol chains, text markers and arrow
 * places, without running the game. The tests call static functions or read constants and compare
 * them with literal tables, so they share no state and can run in any order. Where a loop does the
 * checking, a mismatch prints the id that failed.
 */
#include "game/view/ui/tutorial/MessageFrame.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialPlaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace game {
namespace {

TEST(TutorialStepTest, ASavedProgressResumesAtItsStep) {
    struct Case {
        int progress;
        int step;
    };
    // The gaps matter as much as the hits: 300, 705 and 1200 lie between known values and give 0,
    // as do 10000 and -5. 1201, 1205 and 1298 share MAKE_SYMBOL, while 10001, 10502 and 12345 come
    // back unchanged.
    const Case cases[] = {
        {0, 0},
        {1, 0},
        {2, 0},
        {201, 1},
        {204, TutorialStep::step09},
        {205, 11},
        {300, 0},
        {301, TutorialStep::EARTH_ARRIVE},
        {305, TutorialStep::EARTH_MOVE_END},
        {402, TutorialStep::EARTH_ITEM_GET_CLOSE},
        {403, TutorialStep::EARTH_ITEM_GET_CLOSE},
        {501, TutorialStep::EARTH_CRIBNOTES04_END},
        {704, TutorialStep::FIRST_TUTORIAL_FINISH},
        {705, 0},
        {706, TutorialStep::FIRST_TUTORIAL_COMPLETE},
        {801, TutorialStep::SECOND_TUTORIAL_READY},
        {1004, TutorialStep::LABO_ROULETTE_END},
        {1101, TutorialStep::TUTORIAL_COMPLETE},
        {1111, TutorialStep::TUTORIAL_LAST},
        {1200, 0},
        {1201, TutorialStep::MAKE_SYMBOL},
        {1205, TutorialStep::MAKE_SYMBOL},
        {1298, TutorialStep::MAKE_SYMBOL},
        {1299, TutorialStep::MAKE_SYMBOL_FINISH},
        {10000, 0},
        {10001, 10001},
        {10502, 10502},
        {12345, 12345},
        {-5, 0},
    };
    for (const auto& [progress, step] : cases) {
        EXPECT_EQ(Tutorial::checkProgress(progress), step) << progress;
    }
}

TEST(TutorialStepTest, TheStepsGrowWithThePhasesOfTheGame) {
    const int inOrder[] = {
        TutorialStep::step08,
        TutorialStep::step09,
        TutorialStep::EARTH_STARTING,
        TutorialStep::EARTH_CRIBNOTES04_END,
        TutorialStep::EARTH_RETURN_SELECT,
        TutorialStep::EARTH_RETURN_COMPLETE,
        TutorialStep::QUEST_SHOW_LIST,
        TutorialStep::FIRST_TUTORIAL_COMPLETE,
        TutorialStep::SECOND_TUTORIAL_READY,
        TutorialStep::SECOND_TUTORIAL_COMPLETE,
        TutorialStep::TUTORIAL_COMPLETE,
        TutorialStep::TUTORIAL_COMPLETE_NEXT,
        TutorialStep::TUTORIAL_LAST,
        TutorialStep::MAKE_SYMBOL,
        TutorialStep::MAKE_SYMBOL_COMPLETE,
        TutorialStep::MAKE_SYMBOL_FINISH,
    };
    // less_equal makes this order strict: is_sorted looks for a neighbour with next <= previous,
    // so two steps with the same number fail just as a falling pair does.
    EXPECT_TRUE(std::ranges::is_sorted(inOrder, std::less_equal<>()) &&
                std::ranges::adjacent_find(inOrder) == std::end(inOrder));
    EXPECT_EQ(Tutorial::EarthFieldConstStep, 67);
    EXPECT_EQ(Tutorial::questConstStep, 89);
    EXPECT_EQ(std::ssize(Tutorial::EarthFieldEnemyRoute01), 34);
    // The second route must be the first without its leading 7 entries, 27 of the 34, so a change
    // to the common part has to reach both.
    EXPECT_TRUE(
        std::ranges::equal(Tutorial::EarthFieldEnemyRoute02, std::span(Tutorial::EarthFieldEnemyRoute01).subspan(7)));
}

TEST(TutorialStepTest, EachSymbolHasItsChainAndOnlyTheChainsAreTheGods) {
    const std::pair<int, int> chains[] = {{1, 10101},  {8, 10801},  {14, 11401}, {15, 11701}, {16, 11801},
                                          {17, 11901}, {18, 11601}, {19, 11501}, {20, 12001}, {21, 0}};
    // Up to 14 the listed chains follow 10000 + 100 * symbol + 1, so 8 gives 10801. Symbols 15 to
    // 19 break that rule, as 15 gives 11701. 21 has no chain and gives 0.
    for (const auto& [symbol, chain] : chains) {
        EXPECT_EQ(Tutorial::symbolChain(symbol), chain) << symbol;
    }
    // These ids and the refused ones below meet at the edges: 10002 is in and 10003 out, 10811 in
    // and 10812 out.
    for (const int id : {10001, 10002, 10203, 10407, 10811, 11103}) {
        EXPECT_TRUE(Tutorial::isSymbolMessage(id)) << id;
    }
    for (const int id : {10003, 10102, 10204, 10812, 11104, 12002}) {
        EXPECT_FALSE(Tutorial::isSymbolMessage(id)) << id;
    }
}

TEST(TutorialStepTest, OnlyTheMarkersShowNoText) {
    for (const int id : {1, 201, 300, 305, 402, 706, 1101, 1111, 1299, 10811}) {
        EXPECT_TRUE(MessageFrame::isMarker(id)) << id;
    }
    for (const int id : {0, 202, 301, 403, 704, 1004, 1201, 10001}) {
        EXPECT_FALSE(MessageFrame::isMarker(id)) << id;
    }
}

TEST(TutorialStepTest, TheArrowStopsJustShortOfTheGivenControls) {
    // These places are fixed by the pages' own layouts.
    using namespace tutorial_places;
    EXPECT_EQ(TutorialPlace::above(65, BUTTON_WIDTH, 1033).x, GRID_INFO_CLOSE.x);
    EXPECT_EQ(TutorialPlace::above(65, BUTTON_WIDTH, 1033).y, GRID_INFO_CLOSE.y);
    EXPECT_EQ(TutorialPlace::above(505, BUTTON_WIDTH, 1033).x, RETURN_DIALOG_OK.x);
    EXPECT_EQ(LABO_SYNTHESIS.x, ROULETTE_START.x);
    EXPECT_EQ(LABO_SYNTHESIS.y, ROULETTE_START.y);
}

} // namespace
} // namespace game
