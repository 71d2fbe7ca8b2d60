#pragma once

#include "server/Player.h"

/// Days and weeks in the local time zone, which is also the one that the client's shop goes by.
namespace server::calendar {

/// Counted from 1 January 1970.
int day(Time time);
/// Weeks begin on Monday.
int week(Time time);
int secondsLeftOfDay(Time time);
int secondsLeftOfWeek(Time time);

/// From 1 to 12.
int month(Time time);
/// 1 spring (March to May), 2 summer, 3 autumn, 4 winter.
int season(Time time);

} // namespace server::calendar
