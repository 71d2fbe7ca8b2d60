#pragma once

#include <string_view>
#include <vector>

namespace bake::animations {

struct Point {
    double x = 0;
    double y = 0;
};

/// The numbers in a text that separates them by spaces or commas.
std::vector<double> numbersIn(std::string_view text);

/// A value, or a pair of values, over time. It is written as a constant ("4,-2"), as keys with an optional easing
/// before each
/// ("0:0 back 8:1.2 20:1"), or as a swing ("wave period from to [phase]"). A single value stands for both of a pair.
class Track {
public:
    /// Throws std::invalid_argument if the text is none of these.
    explicit Track(std::string_view text);

    Point at(double time) const;

private:
    using Easing = double (*)(double);
    struct Keyframe {
        double time;
        Point value;
        Easing easing;
    };

    std::vector<Keyframe> keys;
    double period = 0;
    double phase = 0;
};

} // namespace bake::animations
