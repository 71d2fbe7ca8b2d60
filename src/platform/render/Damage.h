#pragma once

#include "platform/display/DrawList.h"

#include <memory>

namespace platform {

struct TilePrints;

/// Where two frames' draw lists can give different pixels, as a few rectangles of the target.
///
/// Each list is read as a run of units: a quad with its texture, clip and corners, or a whole mask group. Units are
/// matched in order, and a pixel that only matched units cover is painted alike by both lists. What the unmatched ones
/// cover is the damage. Of two frames of one animation, drawn one to one on whole pixels in the same place, only the
/// tiles that differ are damage. What a later unit of the new list hides with opaque pixels cannot change, and is left
/// out. When too much has changed for painting in part to pay, the damage is the whole target.
class Damage {
public:
    /// More rectangles than this are merged, the pair that grows least first.
    static constexpr size_t MOST_RECTANGLES = 24;
    /// The cells of the target in which damage is gathered.
    static constexpr int CELL_WIDTH = 16;
    static constexpr int CELL_HEIGHT = 8;

    /// Compares `list` with the list given the time before, and remembers it for the next time.
    void compare(const DrawList& list);
    /// Forgets the list given before, so that the next comparison finds everything changed.
    void forget();

    /// True when the whole target must be painted.
    bool get_isWhole() const { return whole; }
    /// Empty when nothing changed; meaningless when whole. They may overlap.
    std::span<const Rectangle> get_rectangles() const { return rectangles; }

private:
    struct Unit {
        std::uint64_t key = 0;
        Rectangle bounds;
        /// For a quad that shows an animation's frame one to one on whole pixels: the frame's tiles, where the
        /// animation's first pixel lies on the target, and what else the quad's look depends on.
        std::shared_ptr<const TilePrints> tiles;
        double left = 0;
        double top = 0;
        std::uint64_t look = 0;
    };

    /// A unit of the new list whose quad may hide what lies under it.
    struct Hider {
        size_t unit = 0;
        const PixelBuffer* buffer = nullptr;
        const QuadCorners* quad = nullptr;
    };

    void gather(const DrawList& list);
    void gatherQuads(const DrawList::Step& step);
    bool match();
    bool replace(const Unit& old, const Unit& coming, size_t coveredFrom);
    /// Marks the cells that the area meets, but those that a unit of the new list from `coveredFrom` on hides. Every
    /// unit there that both lists share comes after the changed one in both, and hides the cell alike in both; one
    /// that is not shared is damage itself, unless another one further on hides the cell.
    bool mark(const Rectangle& area, size_t coveredFrom);
    bool isHidden(const Rectangle& cell, size_t coveredFrom) const;
    void collect();
    void merge();

    std::vector<Unit> before;
    std::vector<Unit> now;
    std::vector<Hider> hiders;
    /// One flag a cell of the target, row by row.
    std::vector<std::uint8_t> cells;
    int columns = 0;
    int rows = 0;
    size_t markedCells = 0;
    std::vector<Rectangle> rectangles;
    RectangleJoiner joiner;
    /// The runs of the row above and of this one, while cells are gathered into rectangles.
    std::vector<Rectangle> above;
    std::vector<Rectangle> here;
    Rectangle target;
    bool known = false;
    bool whole = true;
};

} // namespace platform
