/*
 * Stateless helpers that format numbers, times and words for display and do small calculations on
 * counts.
 */
#include "game/core/Utility.h"

#include "platform/base/Date.h"
#include "platform/base/Text.h"

#include <cmath>

namespace game {

std::string Utility::setNumber3Comma(int value) {
    std::string digits = std::to_string(value);
    const int first = value < 0 ? 1 : 0;
    // 1234567 gets commas at 4 and then at 1, giving 1,234,567; `first` keeps -123 from becoming
    // -,123.
    for (int at = static_cast<int>(digits.size()) - 3; at > first; at -= 3) {
        digits.insert(at, ",");
    }
    return digits;
}

std::string Utility::unPrintableWord(std::string_view value, std::string_view mark) {
    std::string masked;
    for (int left = text::length(value); left > 0; --left) {
        masked += mark;
    }
    return masked;
}

std::string Utility::setDateFormat(double value) {
    return Date::fromTime(value).format("%Y年%m月%d日");
}

std::string Utility::setDateFullFormat(double value) {
    return Date::fromTime(value).format("%Y年%m月%d日%H時%M分%S秒");
}

int Utility::setDateTimeSeconds(double value) {
    // Takes milliseconds: 125000 gives 5.
    return toInt(std::fmod(value / 1000, 60));
}

std::string Utility::setDateTimeFormat(double value) {
    constexpr std::pair<double, const char*> UNITS[] = {{86400, "日"}, {3600, "時間"}, {60, "分"}};
    // Takes seconds and shows only the largest unit whose count is not zero: 7260 gives 2時間.
    for (const auto& [seconds, unit] : UNITS) {
        if (const int count = toInt(value / seconds); count != 0) {
            return std::to_string(count) + unit;
        }
    }
    return std::to_string(toInt(value)) + "秒";
}

int Utility::percentage(int part, int total) {
    // Widened because `part * 100` leaves the range of a 32-bit int from about 21.5 million on.
    // The division drops the fraction: 2 of 3 gives 66.
    return total == 0 ? 0 : static_cast<int>(std::int64_t{part} * 100 / total);
}

int Utility::countAfterMinus(int count) {
    // 3 gives 2, while 1 and 0 stay as they are.
    return count > 1 ? count - 1 : count;
}

} // namespace game
