#include "platform/render/Damage.h"

#include "platform/display/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

/// How far ahead matching looks for the next unit that both lists share, after one that they do not.
constexpr size_t LOOK_AHEAD = 16;
/// Beyond this many changed units, or changed pixels over this share of the target, the whole target is painted:
/// comparing further would cost more than it could save.
constexpr size_t MOST_CHANGED_UNITS = 400;
constexpr double MOST_CHANGED_SHARE = 0.6;

class Key {
public:
    void add(std::uint64_t word) { value = (std::rotl(value, 23) ^ word) * 0x9E3779B97F4A7C15U; }
    void add(double number) { add(std::bit_cast<std::uint64_t>(number)); }
    void add(const Rectangle& area) {
        for (const double number : {area.x, area.y, area.width, area.height}) {
            add(number);
        }
    }
    void add(const QuadCorners& quad) {
        static_assert(sizeof(QuadCorners) % sizeof(std::uint64_t) == 0);
        std::array<std::uint64_t, sizeof(QuadCorners) / sizeof(std::uint64_t)> words{};
        std::memcpy(words.data(), quad.data(), sizeof(QuadCorners));
        for (const std::uint64_t word : words) {
            add(word);
        }
    }
    std::uint64_t get() const { return value ^ value >> 29; }

private:
    std::uint64_t value = 0xCBF29CE484222325U;
};

double areaOf(const Rectangle& area) {
    return area.width * area.height;
}

/// The whole pixels that a rectangle touches, and one more around them, so that rounding never leaves an edge out.
Rectangle outward(const Rectangle& area, const Rectangle& target) {
    const double left = std::floor(area.x) - 1;
    const double top = std::floor(area.y) - 1;
    return Rectangle(left, top, std::ceil(area.right()) + 1 - left, std::ceil(area.bottom()) + 1 - top)
        .intersected(target);
}

} // namespace

void Damage::forget() {
    known = false;
}

void Damage::compare(const DrawList& list) {
    gather(list);
    rectangles.clear();
    changedUnits = 0;
    changedArea = 0;
    const bool sameTarget = list.get_target() == target;
    target = list.get_target();
    whole = !known || !sameTarget || !match();
    if (!whole) {
        merge();
        double painted = 0;
        for (const Rectangle& area : rectangles) {
            painted += areaOf(area);
        }
        whole = painted > areaOf(target) * MOST_CHANGED_SHARE;
    }
    std::swap(before, now);
    known = true;
}

void Damage::gather(const DrawList& list) {
    now.clear();
    // A mask group is laid through its clip, and only where what it masks was drawn.
    int depth = 0;
    Key group;
    Rectangle groupBounds;
    for (const DrawList::Step& step : list.get_steps()) {
        if (step.action != DrawList::Action::DRAW) {
            if (step.action == DrawList::Action::BEGIN_MASK && depth++ == 0) {
                group = Key();
                groupBounds = Rectangle();
            }
            group.add(static_cast<std::uint64_t>(step.action));
            group.add(step.clip);
            if (step.action == DrawList::Action::END_MASKED && --depth == 0) {
                const Rectangle bounds = groupBounds.intersected(step.clip);
                if (!bounds.empty()) {
                    now.push_back({group.get(), bounds});
                }
            }
            continue;
        }
        const std::uint64_t serial = step.buffer != nullptr ? step.buffer->serial : 0;
        const std::uint64_t version = step.buffer != nullptr ? step.buffer->version : 0;
        for (const QuadCorners& quad : step.quads) {
            const Rectangle bounds = boundsOf(quad).intersected(step.clip);
            if (bounds.empty()) {
                continue;
            }
            Key key;
            key.add(serial);
            key.add(version);
            key.add(step.clip);
            key.add(quad);
            if (depth > 0) {
                group.add(key.get());
                groupBounds = groupBounds.empty() ? bounds : groupBounds.united(bounds);
            } else {
                now.push_back({key.get(), bounds});
            }
        }
    }
}

bool Damage::addChanged(const Rectangle& bounds) {
    changedArea += areaOf(bounds);
    if (++changedUnits > MOST_CHANGED_UNITS || changedArea > areaOf(target) * MOST_CHANGED_SHARE) {
        return false;
    }
    rectangles.push_back(outward(bounds, target));
    if (rectangles.size() > MOST_RECTANGLES * 4) {
        merge();
    }
    return true;
}

bool Damage::match() {
    const size_t oldCount = before.size();
    const size_t newCount = now.size();
    size_t i = 0;
    size_t j = 0;
    while (i < oldCount || j < newCount) {
        if (i < oldCount && j < newCount && before[i].key == now[j].key) {
            ++i;
            ++j;
            continue;
        }
        // The nearest pair of units further on that both lists share; what lies before it in either is changed.
        size_t skipOld = 1;
        size_t skipNew = 1;
        bool found = false;
        for (size_t distance = 1; distance <= LOOK_AHEAD && !found; ++distance) {
            for (size_t inOld = 0; inOld <= distance; ++inOld) {
                const size_t a = i + inOld;
                const size_t b = j + distance - inOld;
                if (a < oldCount && b < newCount && before[a].key == now[b].key) {
                    skipOld = inOld;
                    skipNew = distance - inOld;
                    found = true;
                    break;
                }
            }
        }
        for (const size_t end = std::min(i + skipOld, oldCount); i < end; ++i) {
            if (!addChanged(before[i].bounds)) {
                return false;
            }
        }
        for (const size_t end = std::min(j + skipNew, newCount); j < end; ++j) {
            if (!addChanged(now[j].bounds)) {
                return false;
            }
        }
    }
    return true;
}

void Damage::merge() {
    while (rectangles.size() > MOST_RECTANGLES) {
        size_t first = 0;
        size_t second = 1;
        double leastGrowth = std::numeric_limits<double>::max();
        for (size_t a = 0; a < rectangles.size(); ++a) {
            for (size_t b = a + 1; b < rectangles.size(); ++b) {
                const double growth = areaOf(rectangles[a].united(rectangles[b])) - areaOf(rectangles[a]) -
                                      areaOf(rectangles[b]) + areaOf(rectangles[a].intersected(rectangles[b]));
                if (growth < leastGrowth) {
                    leastGrowth = growth;
                    first = a;
                    second = b;
                }
            }
        }
        rectangles[first] = rectangles[first].united(rectangles[second]);
        rectangles[second] = rectangles.back();
        rectangles.pop_back();
    }
}

} // namespace platform
