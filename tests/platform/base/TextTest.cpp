/*
 * Checks the text helpers and Date against fixed results. Strings are UTF-8, but lengths, cuts and
 * order go by UTF-16 units, so characters beyond U+FFFF count as two. The date test sets the time
 * zone itself and doesn't depend on the machine's.
 */
#include "platform/base/Text.h"
#include "platform/base/Date.h"
#include "support/Environment.h"

#include <cmath>
#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(Text, CountsAndCutsInUtf16UnitsWithoutSplitting) {
    EXPECT_EQ(text::length("aあ😀"), 4);
    // The face takes units 2 and 3, so a cut at 3 would split it and drops it whole. The substr
    // from 3 below skips its second half likewise.
    EXPECT_EQ(text::cut("aあ😀b", 3), "aあ");
    EXPECT_EQ(text::cut("aあ😀b", 4), "aあ😀");
    EXPECT_EQ(text::substr("aあ😀b", 3), "b");
    EXPECT_EQ(text::cut("a", -1), "");
}

TEST(Text, KeepsTheIconCharactersAndReplacesBadBytes) {
    const std::u32string points = {0x7F, 0x80, 0x7FF, 0x800, 0xFFE6, 0xFFFD, 0xFFFE, 0xFFFF, 0x10000, 0x10FFFF};
    EXPECT_TRUE(text::codePoints(text::fromCodePoints(points)) == points);
    for (const std::string_view bad : {"\x80", "\xC0\xAF", "\xE3\x81", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // Each bad byte gives its own U+FFFD, so a sequence of three bytes gives three.
        EXPECT_TRUE(text::codePoints(bad) == std::u32string(bad.size(), 0xFFFD));
    }
}

TEST(Text, OrdersAndLowers) {
    EXPECT_LT(text::compare("😀", "Ａ"), 0) << "surrogates come before the full-width letters";
    EXPECT_LT(text::compare("あ", "😀"), 0);
    EXPECT_GT(text::compare("ab", "a"), 0);
    EXPECT_EQ(text::compare("あ", "あ"), 0);
    EXPECT_EQ(text::toLower("AbＺÉ×Ωア"), "abｚé×ωア");
}

TEST(Text, ConvertsNumbers) {
    // Out of range, the whole part wraps modulo 2^32: 2^31 becomes INT32_MIN and 2^32 + 5 becomes
    // 5. 1e300 is a multiple of 2^32, so it gives 0.
    const std::pair<double, int> cuts[] = {{3.9, 3},        {-3.9, -3}, {NAN, 0}, {INFINITY, 0}, {0x1p31, INT32_MIN},
                                           {0x1p32 + 5, 5}, {1e300, 0}};
    for (const auto& [number, whole] : cuts) {
        EXPECT_EQ(toInt(number), whole) << number;
    }
    EXPECT_EQ(text::fromNumber(1.7e12), "1700000000000");
    EXPECT_EQ(text::fromNumber(-0.0), "0");
    EXPECT_EQ(text::fromNumber(0.1), "0.1");
    EXPECT_EQ(text::parseNumber("-0x1F"), -31);
    for (const char* bad : {"-", "--1", "1 2", "nan", "0x"}) {
        EXPECT_TRUE(std::isnan(text::parseNumber(bad))) << bad;
    }
    // The width counts digits only, and the sign comes on top.
    EXPECT_EQ(text::zeroPad(-7, 3), "-007");
    EXPECT_EQ(text::zeroPad(1234, 2), "1234");
}

TEST(Text, SplitsAndEncodes) {
    EXPECT_THAT(text::split(",a,,b,", ","), testing::ElementsAre("", "a", "", "b", ""));
    EXPECT_EQ(text::replaceAll("a\r\nb\r\n", "\r\n", "\n"), "a\nb\n");
    EXPECT_EQ(text::percentEncode("a b&=#/あ-~"), "a%20b%26%3D%23%2F%E3%81%82-~");
}

TEST(Date, FollowsTheLocalTimeZone) {
    constexpr double TIME = 1577898245678;
    constexpr std::string_view PATTERN = "%Y年%m月%d日 %H:%M:%S";

    const support::EnvironmentVariable zone("TZ", "UTC0");
    EXPECT_EQ(Date::fromTime(TIME).format(PATTERN), "2020年01月01日 17:04:05");
    // Times before 1970 round down, so -1 ms belongs to the second before midnight.
    EXPECT_EQ(Date::fromTime(-1).format(PATTERN), "1969年12月31日 23:59:59");
    // POSIX zones count westwards, so -9 means nine hours ahead of UTC.
    zone.set("JST-9");
    EXPECT_EQ(Date::fromTime(TIME).format(PATTERN), "2020年01月02日 02:04:05");
    EXPECT_EQ(Date::fromTime(TIME).toTime(), TIME);
    EXPECT_EQ(Date::fromTime(NAN).format(PATTERN), "0年01月00日 00:00:00");
    EXPECT_TRUE(std::isnan(Date::fromTime(1e300).toTime()));
}

} // namespace
} // namespace platform
