#include "platform/Fixtures.h"
#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"
#include "platform/render/CanvasCut.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Painter.h"
#include "platform/render/Picture.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace platform {
namespace {

constexpr int SIDE = 64;

/// Opaque colours that change smoothly, so that a magnified quad filters between texels everywhere.
Ref<PixelBuffer> gradients() {
    auto buffer = make<PixelBuffer>();
    buffer->width = buffer->height = SIDE;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            buffer->data.insert(buffer->data.end(),
                                {static_cast<std::uint8_t>(x * 53 + y), static_cast<std::uint8_t>(y * 29),
                                 static_cast<std::uint8_t>(x * y), 255});
        }
    }
    buffer->mapCover();
    return buffer;
}

int differences(const Picture& one, const Picture& other) {
    int count = 0;
    for (int y = 0; y < one.get_height(); ++y) {
        for (int x = 0; x < one.get_width(); ++x) {
            count += one.at(x, y) != other.at(x, y) ? 1 : 0;
        }
    }
    return count;
}

/// Quads of one texture, drawn together, that move one at a time: some within the canvas, some across its edges, some
/// far beyond them, upright and turned.
class Wanderers {
public:
    Wanderers(int canvasWidth, int canvasHeight, std::uint64_t seed)
        : width(canvasWidth), height(canvasHeight), random(seed) {
        for (int i = 0; i < COUNT; ++i) {
            quads.push_back(anyQuad());
        }
    }

    void moveOne() { quads[random() % COUNT] = anyQuad(); }

    void draw(DrawList& list, PixelBuffer* buffer) const {
        list.reset(Rectangle(0, 0, width, height));
        list.add(buffer, quads, DrawState{});
    }

private:
    static constexpr int COUNT = 14;

    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }

    QuadCorners anyQuad() {
        const double wide = between(10, width * 0.8);
        const double high = between(10, height * 0.8);
        // Now and then one reaches several canvases away.
        const double far = random() % 4 == 0 ? between(1, 6) : 0;
        const Rectangle place(between(-wide, width) - far * width * (random() % 2), between(-high, height),
                              wide + far * width, high + far * height * (random() % 2));
        const double u = between(0, 0.6);
        const double v = between(0, 0.6);
        QuadCorners quad = makeQuad(place, {u, v, between(0.05, 0.4), between(0.05, 0.4)});
        if (random() % 5 == 0) {
            transformQuad(quad, DrawState{Matrix::translation(-place.center().x, -place.center().y)
                                              .then(Matrix::rotation(between(0.1, 1.4)))
                                              .then(Matrix::translation(place.center().x, place.center().y))});
        }
        return quad;
    }

    int width;
    int height;
    std::mt19937_64 random;
    std::vector<QuadCorners> quads;
};

TEST(CanvasCut, AQuadPaintsTheSamePixelsWhateverElseItsDrawHolds) {
    // The software rasteriser clips a draw's quads that reach past the canvas only when one of them reaches far
    // enough, and rounds a clipped quad's texture coordinates otherwise than the whole quad's: a quad that stays as it
    // was, painted again, could change by a colour step when another quad of its draw moved.
    const OffscreenContext context;
    const Ref<PixelBuffer> buffer = gradients();
    for (const auto& [width, height] : {std::pair(400, 300), std::pair(842, 600)}) {
        Painter inPart;
        Painter whole;
        Wanderers wanderers(width, height, static_cast<std::uint64_t>(width));
        DrawList list;
        int paintedInPart = 0;
        for (int frame = 0; frame < 120; ++frame) {
            wanderers.moveOne();
            wanderers.draw(list, buffer.get());
            inPart.paint(list, width, height);
            paintedInPart += inPart.get_paintedWhole() ? 0 : 1;
            whole.repaintWhole();
            whole.paint(list, width, height);
            if (const int differing = differences(inPart.read(), whole.read()); differing != 0) {
                ADD_FAILURE() << differing << " pixels differ in frame " << frame << " on " << width << " x " << height;
                break;
            }
        }
        EXPECT_GT(paintedInPart, 60) << width << " x " << height;
    }
}

/// One step of upright quads, each magnified from a part of the gradients, in a grid over the canvas but for a strip
/// at its right, none touching another.
class Grid {
public:
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 600;
    /// Where the grid ends and the free strip begins.
    static constexpr int STRIP = 720;

    Grid(int count, std::uint64_t seed) : random(seed) {
        const int columns = static_cast<int>(std::ceil(std::sqrt(count * double{STRIP} / HEIGHT)));
        const int rows = (count + columns - 1) / columns;
        const double wide = double{STRIP} / columns;
        const double high = double{HEIGHT} / rows;
        for (int index = 0; index < count; ++index) {
            const int column = index % columns;
            const int row = index / columns;
            const double left = column * wide + between(0.1, 0.9);
            const double top = row * high + between(0.1, 0.9);
            const Rectangle place(left, top, wide - 2, high - 2);
            quads.push_back(
                makeQuad(place, {between(0, 0.5), between(0, 0.5), between(0.05, 0.4), between(0.05, 0.4)}));
        }
    }

    /// A quad in the free strip, upright or turned, whose middle lies that far from the canvas's right edge.
    QuadCorners inTheStrip(double fromTheEdge, double angle) {
        const Point middle(WIDTH - fromTheEdge, between(100, HEIGHT - 100));
        QuadCorners quad = makeQuad({middle.x - 20, middle.y - 25, 40, 50}, {0.2, 0.1, 0.3, 0.4});
        transformQuad(quad, DrawState{Matrix::translation(-middle.x, -middle.y)
                                          .then(Matrix::rotation(angle))
                                          .then(Matrix::translation(middle.x, middle.y))});
        return quad;
    }

    void draw(DrawList& list, PixelBuffer* buffer) const {
        list.reset(Rectangle(0, 0, WIDTH, HEIGHT));
        list.add(buffer, quads, DrawState{});
    }

    std::vector<QuadCorners> quads;

private:
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }

    std::mt19937_64 random;
};

TEST(DrawSize, AQuadPaintsItsOwnPixelsInAStepOfAnySize) {
    // Into a canvas held blue first, the software rasteriser paints an indexed draw of more than 340 triangles
    // otherwise than a smaller one, a colour step apart at a few pixels of upright quads: a quad that stays as it was,
    // painted again in a step that lost a quad or was split, would no longer match the whole paint.
    struct Case {
        const char* what;
        int count;
        void (*before)(Grid& grid);
        void (*change)(Grid& grid);
    };
    const auto asMade = [](Grid&) {};
    const auto removeFirst = [](Grid& grid) { grid.quads.erase(grid.quads.begin()); };
    const std::vector<Case> cases = {
        {"the first of 170 removed", 170, asMade, removeFirst},
        {"the first of 171 removed", 171, asMade, removeFirst},
        {"the first of 172 removed", 172, asMade, removeFirst},
        {"the first of 341 removed", 341, asMade, removeFirst},
        {"the first of 342 removed", 342, asMade, removeFirst},
        {"the first of 343 removed", 343, asMade, removeFirst},
        {"the first of 400 removed", 400, asMade, removeFirst},
        {"the first of 513 removed", 513, asMade, removeFirst},
        {"the first of 1000 removed", 1000, asMade, removeFirst},
        {"the first of 512 moved to the strip, on top", 512, asMade,
         [](Grid& grid) {
             grid.quads.erase(grid.quads.begin());
             grid.quads.push_back(grid.inTheStrip(40, 0));
         }},
        {"the 300th of 600 moved by a third of a pixel", 600, asMade,
         [](Grid& grid) { transformQuad(grid.quads[299], DrawState{Matrix::translation(1.0 / 3, 1.0 / 3)}); }},
        // Reaching past the canvas, the turned quad is drawn alone, between the quads before it and those after.
        {"a turned quad among 401 moved across the right edge", 401,
         [](Grid& grid) { grid.quads[100] = grid.inTheStrip(40, 0.5); },
         [](Grid& grid) { grid.quads[100] = grid.inTheStrip(5, 0.5); }},
        {"a turned quad among 401 moved back from across the right edge", 401,
         [](Grid& grid) { grid.quads[100] = grid.inTheStrip(5, 0.5); },
         [](Grid& grid) { grid.quads[100] = grid.inTheStrip(40, 0.5); }},
    };
    const OffscreenContext context;
    const Ref<PixelBuffer> buffer = gradients();
    for (const Case& tried : cases) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            Grid grid(tried.count, seed);
            tried.before(grid);
            DrawList list;
            grid.draw(list, buffer.get());
            Painter inPart;
            inPart.paint(list, Grid::WIDTH, Grid::HEIGHT);
            tried.change(grid);
            grid.draw(list, buffer.get());
            inPart.paint(list, Grid::WIDTH, Grid::HEIGHT);
            EXPECT_FALSE(inPart.get_paintedWhole()) << tried.what;
            Painter whole;
            whole.paint(list, Grid::WIDTH, Grid::HEIGHT);
            EXPECT_EQ(differences(inPart.read(), whole.read()), 0) << tried.what << ", seed " << seed;
        }
    }
}

TEST(CanvasCut, AQuadReachingPastTheCanvasPaintsWhatItWouldWholeAndLeavesTheRestOfItsStepAsItWas) {
    // Each quad reaches past the canvas, drawn in one step under forty quads that lie on it. Its pixels must be those
    // of the same quad drawn within a larger canvas, within a colour step of rounding; the others' must be those that
    // they paint without it, to the byte: were it clipped with them, they would be rounded otherwise.
    constexpr int WIDTH = Grid::WIDTH;
    constexpr int HEIGHT = Grid::HEIGHT;
    constexpr double MARGIN = 200;
    const OffscreenContext context;
    const Ref<PixelBuffer> buffer = gradients();
    const auto faded = [](QuadCorners quad) {
        quad[2].color = quad[3].color = {40, 20, 0, 100};
        return quad;
    };
    const auto turned = [](QuadCorners quad, double angle) {
        const Point middle = boundsOf(quad).center();
        transformQuad(quad, DrawState{Matrix::translation(-middle.x, -middle.y)
                                          .then(Matrix::rotation(angle))
                                          .then(Matrix::translation(middle.x, middle.y))});
        return quad;
    };
    struct Case {
        const char* what;
        QuadCorners quad;
        /// Texels laid one to one on whole pixels are sampled alike on both canvases.
        bool exact = false;
    };
    const std::vector<Case> cases = {
        {"across the left edge", makeQuad({-30.6, 50.2, 300.3, 270.9}, {0.1, 0.2, 0.5, 0.4})},
        {"across the bottom right corner", makeQuad({690.25, 470.5, 220, 190}, {0.05, 0.1, 0.3, 0.7})},
        {"beyond every edge", makeQuad({-2500.3, -3500.1, 7000, 8000}, {0, 0, 1, 1})},
        {"turned over and mirrored", makeQuad({-20.5, -15.5, 290, 280}, {0.9, 0.8, -0.6, -0.5})},
        {"fading downwards, past the top", faded(makeQuad({330.3, -60.7, 180, 200}, {0.2, 0.2, 0.3, 0.3}))},
        {"turned, across the right edge", turned(makeQuad({650.3, 220.7, 200, 160}, {0.1, 0.1, 0.5, 0.5}), 0.4)},
        {"one to one, across the top left corner", makeQuad({-20, -10, 64, 64}, {0, 0, 1, 1}), true},
    };
    // Opaque and magnified at places between pixels, so that how their texture coordinates are rounded shows.
    const std::vector<QuadCorners> others = Grid(40, 3).quads;
    const auto paint = [&](std::span<const QuadCorners> quads, int width, int height) {
        DrawList list;
        list.reset(Rectangle(0, 0, width, height));
        list.add(buffer.get(), quads, DrawState{});
        Painter painter;
        painter.paint(list, width, height);
        return painter.read();
    };
    const Picture othersAlone = paint(others, WIDTH, HEIGHT);
    // The pixels whose middles the quads on top cover.
    std::vector<bool> underOthers(static_cast<size_t>(WIDTH * HEIGHT));
    for (const QuadCorners& other : others) {
        const Rectangle bounds = boundsOf(other);
        for (int y = static_cast<int>(std::round(bounds.y)); y < static_cast<int>(std::round(bounds.bottom())); ++y) {
            for (int x = static_cast<int>(std::round(bounds.x)); x < static_cast<int>(std::round(bounds.right()));
                 ++x) {
                underOthers[(static_cast<size_t>(y) * WIDTH + x)] = true;
            }
        }
    }
    // A gradient cut between its corners would be rounded to whole steps there, so it is drawn alone, uncut.
    QuadCorners gradient = cases[4].quad;
    EXPECT_EQ(cutToCanvas(gradient, WIDTH, HEIGHT), Reach::BEYOND);
    EXPECT_TRUE(std::ranges::equal(gradient, cases[4].quad, [](const Vertex& one, const Vertex& other) {
        return one.x == other.x && one.y == other.y && one.u == other.u && one.v == other.v && one.color == other.color;
    }));
    QuadCorners plain = cases[0].quad;
    EXPECT_EQ(cutToCanvas(plain, WIDTH, HEIGHT), Reach::WITHIN);
    EXPECT_TRUE(liesOnCanvas(plain, WIDTH, HEIGHT));
    for (const Case& tried : cases) {
        std::vector<QuadCorners> step = {tried.quad};
        step.insert(step.end(), others.begin(), others.end());
        const Picture together = paint(step, WIDTH, HEIGHT);
        QuadCorners within = tried.quad;
        transformQuad(within, DrawState{Matrix::translation(MARGIN, MARGIN)});
        const Picture whole =
            paint({&within, 1}, WIDTH + 2 * static_cast<int>(MARGIN), HEIGHT + 2 * static_cast<int>(MARGIN));
        int painted = 0;
        int apart = 0;
        int othersChanged = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                const std::uint32_t one = together.at(x, y);
                if (underOthers[(static_cast<size_t>(y) * WIDTH + x)]) {
                    othersChanged += one != othersAlone.at(x, y) ? 1 : 0;
                    continue;
                }
                const std::uint32_t other = whole.at(x + static_cast<int>(MARGIN), y + static_cast<int>(MARGIN));
                painted += one != 0 ? 1 : 0;
                const bool close = std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
                    return std::abs(static_cast<int>(one >> shift & 0xFF) - static_cast<int>(other >> shift & 0xFF)) <=
                           (tried.exact ? 0 : 1);
                });
                apart += close ? 0 : 1;
            }
        }
        EXPECT_EQ(apart, 0) << tried.what;
        EXPECT_EQ(othersChanged, 0) << tried.what;
        EXPECT_GE(painted, 50) << tried.what;
    }
}

} // namespace
} // namespace platform
