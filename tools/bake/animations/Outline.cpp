/*
 * Builds shapes as contours of cubic curves from path data, rectangles and lettering. Each source
 * is reduced to calls of moveTo, lineTo, curveTo and close, which work on the last contour, so a
 * moveTo has to come first. Straight lines become cubics whose control points sit on their ends,
 * which lets bounds treat them like curves. Lettering is traced by Pango and Cairo at one fixed
 * size and scaled afterwards.
 */
#include "bake/animations/Outline.h"

#include <pango/pangocairo.h>

#include <memory>
#include <stdexcept>

namespace bake::animations {
namespace {

constexpr const char* FONT = "M PLUS 1, Heavy";
/// Text is laid out this large and then scaled, so that no rounding to pixels shows.
constexpr double LAYOUT_SIZE = 256;
/// How far a control point lies towards the corner when a cubic curve stands in for a quarter circle.
constexpr double QUARTER = 0.5523;

Point towards(Point from, Point to, double share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

/// A line of text laid out at LAYOUT_SIZE.
struct Lettering {
    explicit Lettering(const std::string& text) {
        const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
            pango_font_description_from_string(FONT), pango_font_description_free);
        pango_font_description_set_absolute_size(font.get(), LAYOUT_SIZE * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font.get());
        pango_layout_set_text(layout.get(), text.c_str(), -1);
        // Pango would draw a placeholder for a missing glyph, and its outline would be baked as if
        // it were the letter.
        if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
            throw std::invalid_argument("the font lacks a character of \"" + text + "\"");
        }
        pango_layout_get_pixel_size(layout.get(), &width, nullptr);
    }

    // Nothing is painted here; the single pixel just gives Cairo a context to collect the path in.
    // These three members must stay in this order, as each is created from the one before.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1), cairo_surface_destroy};
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{cairo_create(surface.get()), cairo_destroy};
    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout{pango_cairo_create_layout(context.get()),
                                                                   g_object_unref};
    int width = 0;
};

} // namespace

// Takes one command letter and the numbers up to the next letter per turn. Lower-case letters
// repeat the upper-case ones seven places on, so the remainder gives the kind: 'l' is at 8, kind
// 1, arity 2. Several sets of numbers after one letter repeat the command.
Outline Outline::fromPath(std::string_view data) {
    constexpr std::string_view COMMANDS = "MLHVCQZmlhvcqz";
    constexpr size_t ARITIES[] = {2, 2, 1, 1, 6, 4, 0};
    Outline outline;
    for (size_t at = data.find_first_not_of(' '); at != std::string_view::npos;) {
        const size_t index = COMMANDS.find(data[at]);
        const size_t next = data.find_first_of(COMMANDS, at + 1);
        const auto numbers = numbersIn(data.substr(at + 1, next - at - 1));
        const size_t kind = index % std::size(ARITIES);
        const size_t arity = ARITIES[kind];
        const char command = COMMANDS[kind];
        if (index == std::string_view::npos || (arity > 0 && numbers.size() % arity != 0) ||
            (outline.contours.empty() && command != 'M')) {
            throw std::invalid_argument("bad path data at \"" + std::string(data.substr(at, 20)) + "\"");
        }
        if (command == 'Z') {
            outline.close();
        }
        for (size_t i = 0; arity > 0 && i < numbers.size(); i += arity) {
            const Point pen = outline.pen();
            // An upper-case letter measures from (0, 0), a lower-case one from the pen. The pen is
            // read anew for each set, so "l 1 0 1 0" ends 2 to the right.
            const Point base = index == kind ? Point{} : pen;
            const auto point = [&](size_t n) {
                return Point{base.x + numbers[i + 2 * n], base.y + numbers[i + 2 * n + 1]};
            };
            if (command == 'M' && i == 0) {
                outline.moveTo(point(0));
            } else if (command == 'H') {
                outline.lineTo({base.x + numbers[i], pen.y});
            } else if (command == 'V') {
                outline.lineTo({pen.x, base.y + numbers[i]});
            } else if (command == 'C') {
                outline.curveTo(point(0), point(1), point(2));
            } else if (command == 'Q') {
                // A quadratic curve equals the cubic whose control points lie two thirds of the
                // way from either end to its single one: from (0, 0) by (3, 3) to (6, 0) they are
                // (2, 2) and (4, 2).
                outline.curveTo(towards(pen, point(0), 2.0 / 3), towards(point(1), point(0), 2.0 / 3), point(1));
            } else {
                outline.lineTo(point(0));
            }
        }
        at = next;
    }
    return outline;
}

Outline Outline::fromRectangle(Point corner, Point size, Point radius) {
    const Point corners[] = {
        corner, {corner.x + size.x, corner.y}, {corner.x + size.x, corner.y + size.y}, {corner.x, corner.y + size.y}};
    // Corners 0 and 2 are reached along a vertical side and left along a horizontal one, 1 and 3
    // the reverse, hence the alternating index below. The cap of a half keeps neighbouring arcs
    // from overlapping. A 100 by 60 rectangle with radius 10 gives shares of 1/6 and 0.1.
    const double shares[] = {std::min(radius.y / size.y, 0.5), std::min(radius.x / size.x, 0.5)};
    Outline outline;
    for (size_t i = 0; i < 4; ++i) {
        const Point from = towards(corners[i], corners[(i + 3) % 4], shares[i % 2]);
        const Point to = towards(corners[i], corners[(i + 1) % 4], shares[(i + 1) % 2]);
        // With shares of a half this line has no length and lineTo drops it, which leaves the four
        // arcs of an ellipse.
        i == 0 ? outline.moveTo(from) : outline.lineTo(from);
        if (radius.x > 0) {
            outline.curveTo(towards(from, corners[i], QUARTER), towards(to, corners[i], QUARTER), to);
        }
    }
    outline.close();
    return outline;
}

Outline Outline::fromText(const std::string& text, double size) {
    constexpr double MIDDLE_ABOVE_BASELINE = 0.37 * LAYOUT_SIZE;
    const Lettering lettering(text);
    pango_cairo_layout_line_path(lettering.context.get(), pango_layout_get_line_readonly(lettering.layout.get(), 0));
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(lettering.context.get()),
                                                                            cairo_path_destroy);

    Outline outline;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        const auto point = [&](int n) {
            const auto& at = path->data[i + n].point;
            // Cairo's y is 0 on the baseline and grows downwards, so the shift brings the middle
            // of the letters to 0. At size 40 the baseline lands on y = 14.8.
            return Point{(at.x - lettering.width / 2.0) * size / LAYOUT_SIZE,
                         (at.y + MIDDLE_ABOVE_BASELINE) * size / LAYOUT_SIZE};
        };
        switch (path->data[i].header.type) {
        case CAIRO_PATH_MOVE_TO:
            outline.moveTo(point(1));
            break;
        case CAIRO_PATH_LINE_TO:
            outline.lineTo(point(1));
            break;
        case CAIRO_PATH_CURVE_TO:
            outline.curveTo(point(1), point(2), point(3));
            break;
        case CAIRO_PATH_CLOSE_PATH:
            outline.close();
            break;
        }
    }
    // Cairo puts a move after a closed figure, which leaves a contour of one point behind.
    std::erase_if(outline.contours, [](const Contour& contour) { return contour.vertices.size() < 2; });
    return outline;
}

double Outline::widthOfText(const std::string& text, double size) {
    return Lettering(text).width * size / LAYOUT_SIZE;
}

Box Outline::bounds() const {
    constexpr int STEPS = 6;
    Box box;
    for (const auto& [vertices, closed] : contours) {
        box.add(vertices[0].at);
        for (size_t i = 0; i + (closed ? 0 : 1) < vertices.size(); ++i) {
            const Vertex& from = vertices[i];
            const Vertex& to = vertices[(i + 1) % vertices.size()];
            // De Casteljau's construction at t = 1/6, 2/6 and so on up to 1. The start of the edge
            // is left out because it has been added already.
            for (int step = 1; step <= STEPS; ++step) {
                const double t = static_cast<double>(step) / STEPS;
                const Point middle = towards(from.out, to.in, t);
                box.add(towards(towards(towards(from.at, from.out, t), middle, t),
                                towards(middle, towards(to.in, to.at, t), t), t));
            }
        }
    }
    return box;
}

// After a close the pen is back at the start of the contour, as SVG has it.
Point Outline::pen() const {
    if (contours.empty()) {
        return {};
    }
    const auto& [vertices, closed] = contours.back();
    return closed ? vertices.front().at : vertices.back().at;
}

void Outline::moveTo(Point to) {
    contours.push_back({{{to, to, to}}});
}

void Outline::lineTo(Point to) {
    if (const Point from = pen(); std::abs(from.x - to.x) + std::abs(from.y - to.y) > 0.001) {
        curveTo(from, to, to);
    }
}

// An edge is stored in two places: its first control point with the vertex it leaves, its second
// with the one it reaches.
void Outline::curveTo(Point first, Point second, Point to) {
    auto& vertices = contours.back().vertices;
    vertices.back().out = first;
    vertices.push_back({to, second, to});
}

void Outline::close() {
    auto& [vertices, closed] = contours.back();
    closed = true;
    // A last point on top of the first would make an edge of no length, whose stroke has no direction to join along.
    const Vertex last = vertices.back();
    if (vertices.size() > 1 &&
        std::abs(last.at.x - vertices[0].at.x) + std::abs(last.at.y - vertices[0].at.y) < 0.001) {
        // The closing curve now ends at the first vertex, so its arriving control point has to
        // move there or the curve would change shape.
        vertices[0].in = last.in;
        vertices.pop_back();
    }
}

} // namespace bake::animations
