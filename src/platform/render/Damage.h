#pragma once

#include "platform/display/DrawList.h"

namespace platform {

/// Where two frames' draw lists can give different pixels, as a few rectangles of the target.
///
/// Each list is read as a run of units: a quad with its texture, clip and corners, or a whole mask group. Units are
/// matched in order, and a pixel that only matched units cover is painted alike by both lists. What the unmatched ones
/// cover is the damage. When too much has changed for painting in part to pay, the damage is the whole target.
class Damage {
public:
    /// More rectangles than this are merged, the pair that grows least first.
    static constexpr size_t MOST_RECTANGLES = 8;

    /// Compares `list` with the list given the time before, and remembers it for the next time.
    void compare(const DrawList& list);
    /// Forgets the list given before, so that the next comparison finds everything changed.
    void forget();

    /// True when the whole target must be painted.
    bool get_isWhole() const { return whole; }
    /// Empty when nothing changed; meaningless when whole.
    std::span<const Rectangle> get_rectangles() const { return rectangles; }

private:
    struct Unit {
        std::uint64_t key = 0;
        Rectangle bounds;
    };

    void gather(const DrawList& list);
    bool match();
    bool addChanged(const Rectangle& bounds);
    void merge();

    std::vector<Unit> before;
    std::vector<Unit> now;
    std::vector<Rectangle> rectangles;
    Rectangle target;
    bool known = false;
    bool whole = true;
    size_t changedUnits = 0;
    double changedArea = 0;
};

} // namespace platform
