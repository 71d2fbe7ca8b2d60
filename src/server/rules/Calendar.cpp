/*
 * Turns a time in seconds into day and week numbers, seconds left, month and season. Everything
 * goes through the local date from dateOf, so a day changes at local midnight.
 */
#include "server/rules/Calendar.h"

#include "platform/base/Date.h"

#include <chrono>

namespace server::calendar {

namespace {

/// Day 0 was a Thursday.
constexpr int DAYS_SINCE_MONDAY = 3;

platform::Date dateOf(Time time) {
    return platform::Date::fromTime(static_cast<double>(time) * 1000);
}

int secondsToMidnight(Time time, int daysAhead) {
    const platform::Date today = dateOf(time);
    // The day may run past the month's end, such as 31 + 1 = 32, and toTime must carry it over.
    const platform::Date midnight{.year = today.year, .month = today.month, .day = today.day + daysAhead};
    return static_cast<int>(static_cast<Time>(midnight.toTime() / 1000) - time);
}

} // namespace

int day(Time time) {
    const platform::Date date = dateOf(time);
    const std::chrono::sys_days days = std::chrono::year(date.year) / date.month / date.day;
    return static_cast<int>(days.time_since_epoch().count());
}

int week(Time time) {
    return (day(time) + DAYS_SINCE_MONDAY) / 7;
}

int secondsLeftOfDay(Time time) {
    return secondsToMidnight(time, 1);
}

int secondsLeftOfWeek(Time time) {
    // Monday gives 7 - 0 = 7 days ahead, Sunday 7 - 6 = 1.
    return secondsToMidnight(time, 7 - (day(time) + DAYS_SINCE_MONDAY) % 7);
}

int month(Time time) {
    return dateOf(time).month;
}

int season(Time time) {
    // March gives 12 % 12 / 3 + 1 = 1, and February 11 / 3 + 1 = 4.
    return (month(time) + 9) % 12 / 3 + 1;
}

} // namespace server::calendar
