#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A moment on the calendar of the local time zone (which follows the `TZ` variable).
/// The default is what a time that is not a number gives, and equals no real date.
struct Date {
    static Date fromTime(double epochMs);

    /// Milliseconds since the Unix epoch; fields beyond their range carry over. NaN for the default date.
    double toTime() const;
    /// Replaces %Y (not padded), %m, %d, %H, %M, %S (two digits each) and %%, and copies the rest.
    std::string format(std::string_view pattern) const;

    bool operator==(const Date&) const = default;

    int year = 0;
    /// From 1 to 12.
    int month = 1;
    int day = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

} // namespace platform
