#include "platform/render/Damage.h"

#include "platform/display/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

/// How far ahead matching looks for the next unit that both lists share, after one that they do not.
constexpr size_t LOOK_AHEAD = 8;
/// Beyond this share of the target the whole of it is painted: comparing further would cost more than it saves.
constexpr double MOST_CHANGED_SHARE = 0.6;
/// Each rectangle costs a pass over the list, about as much as painting this many more pixels for each unit in it, and
/// no less than a tile, so two rectangles that are nearly one are painted as one.
constexpr double PASS_PIXELS_A_UNIT = 8;
constexpr double LEAST_PASS_PIXELS = 64.0 * 64;
/// The most units of a list that are asked whether they hide what changed under them.
constexpr size_t MOST_HIDERS = 16;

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
        static_assert(sizeof(QuadCorners) % (2 * sizeof(std::uint64_t)) == 0);
        std::array<std::uint64_t, sizeof(QuadCorners) / sizeof(std::uint64_t)> words{};
        std::memcpy(words.data(), quad.data(), sizeof(QuadCorners));
        // Two lanes, so that the multiplications need not wait on each other.
        std::uint64_t other = value ^ 0x632BE59BD9B4E019U;
        for (size_t i = 0; i < words.size(); i += 2) {
            value = (std::rotl(value, 23) ^ words[i]) * 0x9E3779B97F4A7C15U;
            other = (std::rotl(other, 29) ^ words[i + 1]) * 0xC2B2AE3D27D4EB4FU;
        }
        add(other);
    }
    std::uint64_t get() const { return value ^ value >> 29; }

private:
    std::uint64_t value = 0xCBF29CE484222325U;
};

double areaOf(const Rectangle& area) {
    return area.width * area.height;
}

/// Whether the quad can hide a whole cell: opaque at every corner, over a known or plain colour, and no smaller than
/// a cell.
bool mayHide(const PixelBuffer* buffer, const QuadCorners& quad, const Rectangle& bounds) {
    return bounds.width >= Damage::CELL_WIDTH && bounds.height >= Damage::CELL_HEIGHT &&
           std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color[3] == 255; }) &&
           (buffer == nullptr || (!buffer->cover.kinds.empty() && buffer->cover.version == buffer->version));
}

/// Whether the quad shows its texture pixel for pixel in one colour; then a texel of the frame decides its pixel alone,
/// and where the animation's first pixel lies on the target.
std::optional<Point> oneToOne(const QuadCorners& quad, const PixelBuffer& buffer, const TilePrints& tiles) {
    const bool oneColour =
        std::ranges::all_of(quad, [&quad](const Vertex& corner) { return corner.color == quad[0].color; });
    if (!oneColour || !isPixelForPixel(buffer, quad)) {
        return std::nullopt;
    }
    const Vertex& topLeft = quad[0];
    return Point(std::round(topLeft.x - topLeft.u * buffer.width - tiles.left),
                 std::round(topLeft.y - topLeft.v * buffer.height - tiles.top));
}

} // namespace

void Damage::forget() {
    known = false;
}

void Damage::compare(const DrawList& list) {
    gather(list);
    rectangles.clear();
    const bool sameTarget = list.get_target() == target;
    target = list.get_target();
    whole = !known || !sameTarget || target.empty();
    if (!whole) {
        columns = static_cast<int>(std::ceil(target.right() / CELL_WIDTH));
        rows = static_cast<int>(std::ceil(target.bottom() / CELL_HEIGHT));
        cells.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows), 0);
        markedCells = 0;
        whole = !match();
    }
    if (!whole) {
        collect();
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
    hiders.clear();
    // A mask group is laid through its clip, and only where what it masks was drawn.
    int depth = 0;
    Key group;
    Rectangle groupBounds;
    for (const DrawList::Step& step : list.get_steps()) {
        if (step.action == DrawList::Action::DRAW && depth == 0) {
            gatherQuads(step);
            continue;
        }
        if (step.action == DrawList::Action::BEGIN_MASK && depth++ == 0) {
            group = Key();
            groupBounds = Rectangle();
        }
        group.add(static_cast<std::uint64_t>(step.action));
        group.add(step.clip);
        if (step.action == DrawList::Action::DRAW) {
            group.add(step.buffer != nullptr ? step.buffer->serial : 0);
            group.add(std::uint64_t{step.buffer != nullptr ? step.buffer->version : 0});
            for (const QuadCorners& quad : step.quads) {
                group.add(quad);
            }
            if (const Rectangle bounds = step.bounds.intersected(step.clip); !bounds.empty()) {
                groupBounds = groupBounds.empty() ? bounds : groupBounds.united(bounds);
            }
        }
        if (step.action == DrawList::Action::END_MASKED && --depth == 0) {
            if (const Rectangle bounds = groupBounds.intersected(step.clip); !bounds.empty()) {
                now.push_back({group.get(), bounds});
            }
        }
    }
}

void Damage::gatherQuads(const DrawList::Step& step) {
    const std::uint64_t serial = step.buffer != nullptr ? step.buffer->serial : 0;
    const std::uint64_t version = step.buffer != nullptr ? step.buffer->version : 0;
    const TilePrints* tiles = step.buffer != nullptr ? step.buffer->tiles.get() : nullptr;
    // What all the step's quads share is mixed in once.
    Key shared;
    shared.add(serial);
    shared.add(version);
    shared.add(step.clip);
    for (const QuadCorners& quad : step.quads) {
        const Rectangle bounds = boundsOf(quad).intersected(step.clip);
        if (bounds.empty()) {
            continue;
        }
        Key key = shared;
        key.add(quad);
        if (hiders.size() < MOST_HIDERS && mayHide(step.buffer, quad, bounds)) {
            hiders.push_back({now.size(), step.buffer, &quad});
        }
        Unit& unit = now.emplace_back(Unit{key.get(), bounds});
        const auto origin = tiles != nullptr ? oneToOne(quad, *step.buffer, *tiles) : std::nullopt;
        if (origin) {
            Key look;
            look.add(step.clip);
            look.add(std::uint64_t{std::bit_cast<std::uint32_t>(quad[0].color)});
            unit.tiles = step.buffer->tiles;
            unit.left = origin->x;
            unit.top = origin->y;
            unit.look = look.get();
        }
    }
}

bool Damage::mark(const Rectangle& area, size_t coveredFrom) {
    const Rectangle inside = area.intersected(target);
    if (inside.empty()) {
        return true;
    }
    const bool mayBeHidden = std::ranges::any_of(
        hiders, [&](const Hider& hider) { return hider.unit >= coveredFrom && now[hider.unit].bounds.meets(inside); });
    // What a later unit hides whole cannot change, whatever cells it touches.
    if (mayBeHidden && isHidden(inside, coveredFrom)) {
        return true;
    }
    // A cell that the area only touches is marked too.
    const int left = std::max(0, static_cast<int>(std::floor(inside.x / CELL_WIDTH)));
    const int top = std::max(0, static_cast<int>(std::floor(inside.y / CELL_HEIGHT)));
    const int right = std::min(columns, static_cast<int>(std::ceil(inside.right() / CELL_WIDTH)));
    const int bottom = std::min(rows, static_cast<int>(std::ceil(inside.bottom() / CELL_HEIGHT)));
    for (int row = top; row < bottom; ++row) {
        std::uint8_t* cell = cells.data() + static_cast<size_t>(row) * static_cast<size_t>(columns);
        for (int column = left; column < right; ++column) {
            if (cell[column] == 0 && mayBeHidden &&
                isHidden(Rectangle(column * CELL_WIDTH, row * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT), coveredFrom)) {
                continue;
            }
            markedCells += 1 - std::exchange(cell[column], 1);
        }
    }
    return static_cast<double>(markedCells) * CELL_WIDTH * CELL_HEIGHT <= areaOf(target) * MOST_CHANGED_SHARE;
}

bool Damage::isHidden(const Rectangle& cell, size_t coveredFrom) const {
    const Rectangle inside = cell.intersected(target);
    return std::ranges::any_of(hiders, [&](const Hider& hider) {
        return hider.unit >= coveredFrom && now[hider.unit].bounds.holds(inside) &&
               hidesArea(hider.buffer, *hider.quad, inside);
    });
}

bool Damage::replace(const Unit& old, const Unit& coming, size_t coveredFrom) {
    const TilePrints* was = old.tiles.get();
    const TilePrints* is = coming.tiles.get();
    if (was == nullptr || is == nullptr || was->size != is->size || old.look != coming.look ||
        old.left != coming.left || old.top != coming.top) {
        return mark(old.bounds, coveredFrom) && mark(coming.bounds, coveredFrom);
    }
    // Outside both quads neither draws; inside, a tile that both frames hold alike gives the same pixels.
    const Rectangle within = old.bounds.united(coming.bounds);
    const int size = is->size;
    const int firstColumn = std::min(was->firstColumn, is->firstColumn);
    const int firstRow = std::min(was->firstRow, is->firstRow);
    const int endColumn = std::max(was->firstColumn + was->columns, is->firstColumn + is->columns);
    const int endRow = std::max(was->firstRow + was->rows, is->firstRow + is->rows);
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            if (was->at(column, row) != is->at(column, row)) {
                const Rectangle tile(coming.left + column * size, coming.top + row * size, size, size);
                if (!mark(tile.intersected(within), coveredFrom)) {
                    return false;
                }
            }
        }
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
        skipOld = std::min(skipOld, oldCount - i);
        skipNew = std::min(skipNew, newCount - j);
        // As many units as were replaced one by one may be frames of an animation, compared tile by tile.
        const size_t paired = std::min(skipOld, skipNew);
        for (size_t k = 0; k < paired; ++k) {
            if (!replace(before[i + k], now[j + k], j + k + 1)) {
                return false;
            }
        }
        for (size_t k = paired; k < skipOld; ++k) {
            if (!mark(before[i + k].bounds, j + skipNew)) {
                return false;
            }
        }
        for (size_t k = paired; k < skipNew; ++k) {
            if (!mark(now[j + k].bounds, j + k + 1)) {
                return false;
            }
        }
        i += skipOld;
        j += skipNew;
    }
    return true;
}

void Damage::collect() {
    // Runs of marked cells in a row, each carried down into the next row while a run there spans the same columns.
    above.clear();
    for (int row = 0; row <= rows; ++row) {
        here.clear();
        const std::uint8_t* cell = cells.data() + static_cast<size_t>(row) * static_cast<size_t>(columns);
        for (int column = 0; row < rows && column < columns;) {
            if (cell[column] == 0) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && cell[column] != 0) {
                ++column;
            }
            Rectangle run(first * CELL_WIDTH, row * CELL_HEIGHT, (column - first) * CELL_WIDTH, CELL_HEIGHT);
            for (Rectangle& open : above) {
                if (open.x == run.x && open.width == run.width) {
                    run = Rectangle(open.x, open.y, open.width, open.height + CELL_HEIGHT);
                    open = Rectangle();
                    break;
                }
            }
            here.push_back(run);
        }
        for (const Rectangle& closed : above) {
            if (!closed.empty()) {
                rectangles.push_back(closed.intersected(target));
            }
        }
        std::swap(above, here);
    }
}

void Damage::merge() {
    const double passPixels = std::max(LEAST_PASS_PIXELS, PASS_PIXELS_A_UNIT * static_cast<double>(now.size()));
    // Many small rectangles are first joined with their neighbours in the order of rows, which is cheap.
    while (rectangles.size() > MOST_RECTANGLES * 4) {
        const size_t pairs = rectangles.size() / 2;
        for (size_t pair = 0; pair < pairs; ++pair) {
            rectangles[pair] = rectangles[pair * 2].united(rectangles[pair * 2 + 1]);
        }
        if (rectangles.size() % 2 == 1) {
            rectangles[pairs] = rectangles.back();
        }
        rectangles.resize(rectangles.size() - pairs);
    }
    joiner.join(rectangles, MOST_RECTANGLES, passPixels);
}

} // namespace platform
