/*
 * Draws SVG that contains elements no SVG renderer knows. The text is parsed, each such element is
 * turned in place into a plain group holding paths or an embedded image, and the result is written
 * out again and rasterised. Attributes with a meaning of their own are removed on the way, so
 * whatever remains, such as a transform, applies to the group.
 */
#include "bake/pictures/Painter.h"

#include "bake/Owned.h"
#include "bake/pictures/Lettering.h"
#include "platform/base/Text.h"

#include <glib.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace bake {

namespace {

/// Reads an attribute of our own and takes it off the element. The others stay and work as on any SVG element.
double takeNumber(pugi::xml_node node, const char* name, double fallback) {
    const double value = node.attribute(name).as_double(fallback);
    node.remove_attribute(name);
    return value;
}

std::string takeText(pugi::xml_node node, const char* name, const char* fallback) {
    std::string value = node.attribute(name).as_string(fallback);
    node.remove_attribute(name);
    return value;
}

std::string takeContent(pugi::xml_node node) {
    // Copied before the children, which own the text, are removed.
    std::string content = node.text().get();
    node.remove_children();
    return content;
}

// Adds the outline as a path stroked in its own fill colour, which thickens the letters. The
// stroke is centred on the contour, so half of its width lies outside.
void addOutline(pugi::xml_node group, const Outline& outline, double x, double y, const std::string& paint,
                double stroke) {
    pugi::xml_node path = group.append_child("path");
    path.append_attribute("d") = outline.path.c_str();
    path.append_attribute("transform") = ("translate(" + std::to_string(x) + ' ' + std::to_string(y) + ')').c_str();
    path.append_attribute("fill") = paint.c_str();
    path.append_attribute("stroke") = paint.c_str();
    path.append_attribute("stroke-width") = stroke;
    path.append_attribute("stroke-linejoin") = "round";
    path.append_attribute("stroke-linecap") = "round";
}

void replaceLabel(pugi::xml_node node) {
    const double x = takeNumber(node, "x", 0);
    double y = takeNumber(node, "y", 0);
    const double size = takeNumber(node, "size", 28);
    // The default is so wide that in practice no line is squeezed.
    const double fit = takeNumber(node, "fit", 1e6);
    const double leading = takeNumber(node, "leading", size * 1.4);
    // A label of size 28 and weight 1 gets a stroke of 0.046 * 28 = 1.288.
    const double stroke = takeNumber(node, "weight", 1) * BOLD_STROKE * size;
    // Doubled because only half a stroke shows outside the contour. The edge then sticks out by
    // exactly `edge-width` beyond the thickened letters: at size 28 by 28 / 11, about 2.5.
    const double edgeStroke = stroke + 2 * takeNumber(node, "edge-width", size / 11);
    const double drop = takeNumber(node, "drop", 0);
    const std::string fill = takeText(node, "fill", "#f6feff");
    const std::string edge = takeText(node, "edge", "");
    const std::string anchor = takeText(node, "anchor", "middle");
    const double shareLeftOfX = anchor == "start" ? 0 : anchor == "end" ? 1 : 0.5;

    // Takes the text and empties the element before the paths are appended to it.
    std::istringstream lines(takeContent(node));
    node.set_name("g");
    // The first line is centred on y and each further one lies `leading` below; blank lines take
    // up their space too.
    for (std::string line; std::getline(lines, line); y += leading) {
        // Drops the indentation of the SVG source. In a line of nothing but spaces the search
        // gives npos, and everything is erased.
        line.erase(0, line.find_first_not_of(' '));
        const std::u32string characters = platform::text::codePoints(line);
        Outline outline = outlineOf(characters, size, size);
        if (outline.advance > fit) {
            // Narrows the letters but keeps their height: at size 28, an advance of 200 with a fit
            // of 150 gives an em width of 21. The line is set anew rather than scaled by a
            // transform, which would squeeze the strokes as well.
            outline = outlineOf(characters, size * fit / outline.advance, size);
        }
        const double left = x - outline.advance * shareLeftOfX;
        if (!edge.empty()) {
            // Later elements cover earlier ones, so the dropped edge comes first, then the edge
            // proper, and the fill last.
            addOutline(node, outline, left, y + drop, edge, edgeStroke);
            addOutline(node, outline, left, y, edge, edgeStroke);
        }
        addOutline(node, outline, left, y, fill, stroke);
    }
}

// Embeds the bitmap as a data URI, so the rasteriser needs no further file. The aspect ratio is
// switched off to make the image fill the given box exactly.
void replaceByImage(pugi::xml_node node, const Bitmap& bitmap, double x, double y, double width, double height) {
    const std::string png = bitmap.png();
    const auto encoded = owned(g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    node.set_name("g");
    pugi::xml_node image = node.append_child("image");
    image.append_attribute("x") = x;
    image.append_attribute("y") = y;
    image.append_attribute("width") = width;
    image.append_attribute("height") = height;
    image.append_attribute("preserveAspectRatio") = "none";
    image.append_attribute("href") = (std::string("data:image/png;base64,") + encoded.get()).c_str();
}

void replaceEmoji(pugi::xml_node node) {
    const double size = takeNumber(node, "size", 100);
    // x and y name the middle: size 100 at the origin covers -50 to 50.
    const double left = takeNumber(node, "x", 0) - size / 2;
    const double top = takeNumber(node, "y", 0) - size / 2;
    replaceByImage(node, drawEmoji(takeContent(node)), left, top, size, size);
}

void replacePicture(pugi::xml_node node, const PictureSource& pictures) {
    const Bitmap bitmap = pictures(takeText(node, "name", ""));
    const double width = takeNumber(node, "width", bitmap.width);
    // Follows the width when no height is given: a 200 x 100 picture with a width of 50 becomes 25
    // high.
    const double height = takeNumber(node, "height", bitmap.height * width / bitmap.width);
    replaceByImage(node, bitmap, takeNumber(node, "x", 0), takeNumber(node, "y", 0), width, height);
}

void replaceOwnElements(pugi::xml_node parent, const PictureSource& pictures) {
    for (const pugi::xml_node node : parent.children()) {
        const std::string_view name = node.name();
        if (name == "label") {
            replaceLabel(node);
        } else if (name == "emoji") {
            replaceEmoji(node);
        } else if (name == "picture") {
            replacePicture(node, pictures);
        } else {
            // Only foreign elements are descended into, so ours are found at any depth in groups,
            // while freshly made replacements are not visited again.
            replaceOwnElements(node, pictures);
        }
    }
}

} // namespace

Bitmap paint(const std::string& svg, const Path& file, const PictureSource& pictures) {
    pugi::xml_document document;
    if (const auto result = document.load_string(svg.c_str()); !result) {
        // Quotes up to 60 bytes from the place where the parser stopped.
        throw std::runtime_error(std::string(result.description()) + " near " + svg.substr(result.offset, 60));
    }
    replaceOwnElements(document, pictures);
    std::ostringstream plain;
    // Raw format adds no indentation or line breaks to the document.
    document.save(plain, "", pugi::format_raw);
    return Bitmap::fromSvg(plain.view(), file);
}

} // namespace bake
