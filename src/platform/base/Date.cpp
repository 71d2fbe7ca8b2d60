/*
 * Converts between epoch milliseconds and local calendar fields through the C library, and writes
 * dates by a pattern. The default date and NaN stand for each other.
 */
#include "platform/base/Date.h"

#include "platform/base/Text.h"

#include <cmath>
#include <ctime>
#include <limits>

namespace platform {

namespace {

/// A hundred million days either side of the epoch.
constexpr double FARTHEST_MS = 8.64e15;

std::string field(const Date& date, char letter) {
    switch (letter) {
    case 'Y':
        return std::to_string(date.year);
    case 'm':
        return text::zeroPad(date.month, 2);
    case 'd':
        return text::zeroPad(date.day, 2);
    case 'H':
        return text::zeroPad(date.hours, 2);
    case 'M':
        return text::zeroPad(date.minutes, 2);
    case 'S':
        return text::zeroPad(date.seconds, 2);
    case '%':
        return "%";
    // An unknown letter is written out unchanged, with its percent sign.
    default:
        return {'%', letter};
    }
}

} // namespace

Date Date::fromTime(double epochMs) {
    if (std::isnan(epochMs) || std::abs(epochMs) > FARTHEST_MS) {
        return {};
    }
    // Rounding down keeps the milliseconds from 0 to 999 before the epoch too: -1 becomes second
    // -1 and 999 ms.
    const double wholeSeconds = std::floor(epochMs / 1000);
    const auto time = static_cast<std::time_t>(wholeSeconds);
    std::tm local{};
    // localtime_r need not look at `TZ` itself, so a changed zone is picked up here.
    tzset();
    localtime_r(&time, &local);
    return {local.tm_year + 1900,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec,
            toInt(epochMs - wholeSeconds * 1000)};
}

double Date::toTime() const {
    if (*this == Date()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // Months count from 0 and years from 1900 here; -1 lets mktime work out whether summer time
    // applies.
    std::tm local{.tm_sec = seconds,
                  .tm_min = minutes,
                  .tm_hour = hours,
                  .tm_mday = day,
                  .tm_mon = month - 1,
                  .tm_year = year - 1900,
                  .tm_isdst = -1};
    return static_cast<double>(std::mktime(&local)) * 1000 + milliseconds;
}

std::string Date::format(std::string_view pattern) const {
    std::string written;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A percent sign at the very end has no letter after it and is copied.
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            written += field(*this, pattern[++i]);
        } else {
            written += pattern[i];
        }
    }
    return written;
}

} // namespace platform
