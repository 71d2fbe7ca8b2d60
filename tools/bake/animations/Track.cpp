/*
 * Parses animation tracks from text and evaluates them at a given time. The constructor tells
 * three notations apart and reduces each to keyframes, which at() later searches or, for a swing,
 * blends by a cosine. A positive period marks a swing; otherwise it stays 0. A constructed track
 * has at least one key, and outside a swing the key times strictly rise; at() relies on both.
 */
#include "bake/animations/Track.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace bake::animations {
namespace {

// Rises from 0 to 1 while t goes from 0 to 1 and is back at 0 for t = 2, so a swing can feed it
// times past 1.
double smooth(double t) {
    return (1 - std::cos(t * std::numbers::pi)) / 2;
}

auto easingNamed(const std::string& name) {
    // The share may leave the range from 0 to 1: "back" gives 1.15 at t = 0.5 and overshoots
    // before it settles. "step" stays at 0, so the old value holds until the next key's time.
    static const std::map<std::string, double (*)(double)> EASINGS = {
        {"linear", [](double t) { return t; }},
        {"in", [](double t) { return t * t; }},
        {"out", [](double t) { return 1 - std::pow(1 - t, 2.5); }},
        {"back", [](double t) { return 1 + 3.2 * std::pow(t - 1, 3) + 2.2 * std::pow(t - 1, 2); }},
        {"spring", [](double t) { return 1 - std::pow(1 - t, 3) * std::cos(t * 4.5 * std::numbers::pi); }},
        {"step", [](double) { return 0.0; }},
    };
    const auto found = EASINGS.find(name);
    if (found == EASINGS.end()) {
        throw std::invalid_argument("unknown easing \"" + name + "\"");
    }
    return found->second;
}

Point pointIn(const std::string& text) {
    const auto numbers = numbersIn(text);
    if (numbers.empty() || numbers.size() > 2) {
        throw std::invalid_argument("\"" + text + "\" is neither one number nor two");
    }
    // With a single number, front and back are the same element.
    return {numbers.front(), numbers.back()};
}

Point mix(Point from, Point to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

} // namespace

std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    for (size_t at = 0; (at = text.find_first_not_of(" ,\n\t", at)) != std::string_view::npos;) {
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc()) {
            throw std::invalid_argument("\"" + std::string(text) + "\" is not a list of numbers");
        }
        at = static_cast<size_t>(end - text.data());
    }
    return numbers;
}

Track::Track(std::string_view text) {
    std::istringstream stream{std::string(text)};
    const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    if (!words.empty() && words[0] == "wave") {
        if (words.size() < 4 || pointIn(words[1]).x <= 0) {
            throw std::invalid_argument("a wave needs a period and two values");
        }
        period = pointIn(words[1]).x;
        phase = words.size() > 4 ? pointIn(words[4]).x : 0;
        // A swing uses only the values of its keys. The phase counts in periods: 0.5 starts at the
        // second value.
        keys = {{0, pointIn(words[2]), smooth}, {0, pointIn(words[3]), smooth}};
        return;
    }
    if (text.find(':') == std::string_view::npos) {
        keys = {{0, pointIn(std::string(text)), smooth}};
        return;
    }
    Easing easing = smooth;
    for (const auto& word : words) {
        const size_t colon = word.find(':');
        if (colon == std::string::npos) {
            easing = easingNamed(word);
            continue;
        }
        const double time = pointIn(word.substr(0, colon)).x;
        // Equal times would make at() divide by zero.
        if (!keys.empty() && time <= keys.back().time) {
            throw std::invalid_argument("the key \"" + word + "\" is out of order");
        }
        keys.push_back({time, pointIn(word.substr(colon + 1)), easing});
        // A named easing serves only the key right after it.
        easing = smooth;
    }
}

Point Track::at(double time) const {
    if (period > 0) {
        return mix(keys[0].value, keys[1].value, smooth(2 * (time / period + phase)));
    }
    // Finds the first key later than the time. For "0:0 back 8:1.2 20:1" at time 4, that is the
    // key at 8; its easing gives 1.15 and the result is 1.38. Before the first key and after the
    // last, their values hold.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) {
        return next->value;
    }
    const Keyframe& last = *std::prev(next);
    return next == keys.end()
               ? last.value
               : mix(last.value, next->value, next->easing((time - last.time) / (next->time - last.time)));
}

} // namespace bake::animations
