/*
 * Checks digit grouping, masking, date texts, percentages, an enumeration's name and the stamina
 * countdown. Most tests run a table of inputs and expected results, so a new case is a new row.
 * Only the date test depends on the environment, and it sets TZ for itself.
 */
#include "game/core/Utility.h"

#include "game/common/Enumeration.h"
#include "game/common/StateType.h"
#include "game/core/StaminaClock.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

TEST(UtilityTest, GroupsDigits) {
    // INT32_MIN is listed because its negation does not fit an int.
    const std::pair<int, const char*> cases[] = {{0, "0"},
                                                 {999, "999"},
                                                 {1000, "1,000"},
                                                 {1234567, "1,234,567"},
                                                 {-999, "-999"},
                                                 {-1000, "-1,000"},
                                                 {INT32_MIN, "-2,147,483,648"}};
    for (const auto& [number, written] : cases) {
        EXPECT_EQ(Utility::setNumber3Comma(number), written);
    }
}

TEST(UtilityTest, MasksByUtf16Units) {
    // 𠮷 takes two UTF-16 units, so the three characters give 1 + 1 + 2 = 4 marks.
    EXPECT_EQ(Utility::unPrintableWord("水a𠮷"), "？？？？");
    EXPECT_EQ(Utility::unPrintableWord("水a", "*"), "**");
}

TEST(UtilityTest, WritesDatesAndDurations) {
    const support::EnvironmentVariable zone("TZ", "JST-9");
    // The instant is 15:07:07 UTC on 4 March; nine hours on it is 00:07:07 on the 5th, so a lost
    // zone shift would change the date too.
    EXPECT_EQ(Utility::setDateFullFormat(1'741'100'827'000), "2025年03月05日00時07分07秒");
    EXPECT_EQ(Utility::setDateFormat(std::nan("")), "0年01月00日");
    EXPECT_EQ(Utility::setDateTimeSeconds(-125'000), -5);
    const std::pair<double, const char*> cases[] = {{172'799, "1日"}, {86'399, "23時間"}, {3'599, "59分"}, {0, "0秒"}};
    for (const auto& [seconds, written] : cases) {
        EXPECT_EQ(Utility::setDateTimeFormat(seconds), written);
    }
}

TEST(UtilityTest, PercentagesAreExact) {
    // In doubles 0.29 * 100 comes to just under 29, and cutting that off would give 28.
    EXPECT_EQ(Utility::percentage(29, 100), 29);
    EXPECT_EQ(Utility::percentage(2, 3), 66);
    EXPECT_EQ(Utility::percentage(3, 0), 0);
}

TEST(EnumerationTest, AValueKnowsItsName) {
    EXPECT_EQ(tagOf(StateType::TutorialMove), "TutorialMove");
}

TEST(StaminaClockTest, TurnsToSixtyOnlyWhenAMinuteHasPassed) {
    const struct {
        double elapsed;
        double nextRecovery;
        int count;
    } cases[] = {
        {0, 0, 59},           {999, 0, 59},         {59'999, 0, 1},       {60'000, 0, 60}, {61'500, 0, 59},
        {0, 60'000, 59},      {59'600, 60'000, 60}, {400, 1'000, 60},     {0, 30'000, 30}, {29'600, 30'000, 60},
        {30'400, 30'000, 60}, {31'000, 30'000, 59}, {90'000, 30'000, 60},
    };
    // Both times are milliseconds: 31,000 of 30,000 is one second past the recovery and shows 59,
    // while 90,000 is a whole minute past and shows 60, not 0.
    for (const auto& [elapsed, nextRecovery, count] : cases) {
        EXPECT_EQ(staminaCountdown(elapsed, nextRecovery), count) << elapsed << " of " << nextRecovery;
    }
}

} // namespace
} // namespace game
