#pragma once

#include "game/Prelude.h"

namespace game {

/// The ways in which the screens write numbers, dates and hidden names.
class Utility {
public:
    Utility() = delete;

    /// 1234567 gives "1,234,567".
    static std::string setNumber3Comma(int value);
    /// One mark for each UTF-16 unit of the text.
    static std::string unPrintableWord(std::string_view value, std::string_view mark = "？");

    /// The local date, or date and time, of a moment given in milliseconds since the Unix epoch.
    static std::string setDateFormat(double value);
    static std::string setDateFullFormat(double value);
    /// The seconds within the minute of a duration in milliseconds.
    static int setDateTimeSeconds(double value);
    /// A duration in seconds, as a count of its largest unit: "3日", "59分".
    static std::string setDateTimeFormat(double value);

    /// Whole percent, cut toward zero; 0 of a total of 0. In whole numbers, since 0.29 × 100 falls short of 29.
    static int percentage(int part, int total);
    /// What the minus button of a count makes of it: one less, but never less than one. A count of nothing, which
    /// the button can meet where nothing is held, stays nothing.
    static int countAfterMinus(int count);
};

} // namespace game
