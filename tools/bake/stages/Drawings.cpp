/*
 * Collects the SVG definitions that a stage is painted with and renders markup against them. The
 * constructor reads the shared files and the stage's own, remembers their ids and joins their
 * definitions into one text. Markup built with use() then refers to those ids, and render() puts
 * it behind that text in one SVG document.
 */
#include "bake/stages/Drawings.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <sstream>

namespace bake::stages {

// The last file is the stage's own, so errors raised after loading name that one.
Drawings::Drawings(const Stage& stage) : file(filesOf(stage).back()) {
    std::ostringstream markup;
    std::map<std::string, Path> links;
    for (const Path& path : filesOf(stage)) {
        pugi::xml_document document;
        if (const pugi::xml_parse_result parsed = document.load_string(readFile(path).c_str()); !parsed) {
            throw ContentError(path, "byte " + std::to_string(parsed.offset), parsed.description());
        }
        for (const pugi::xpath_node& found : document.select_nodes("//@id")) {
            // One set serves all the files, because their definitions end up in the same document,
            // where an id must be unique.
            if (!ids.insert(found.attribute().value()).second) {
                throw ContentError(path, found.attribute().value(), "another drawing has this id");
            }
        }
        for (const pugi::xpath_node& found : document.select_nodes("//use/@href")) {
            // A link used in several files keeps the first of them for the error message.
            links.emplace(found.attribute().value(), path);
        }
        document.child("svg").child("defs").print(markup, "", pugi::format_raw);
    }
    // The shared blocks use drawings that each stage supplies, so links are checked once all the files are read.
    for (const auto& [link, path] : links) {
        if (!link.starts_with('#') || !ids.contains(link.substr(1))) {
            throw ContentError(path, link, "there is no such drawing for " + stage.name());
        }
    }
    definitions = markup.str();
}

std::vector<Path> Drawings::filesOf(const Stage& stage) {
    const Path folder = stage.file.parent_path().parent_path() / "art/shared";
    return {folder / "scenery.svg", folder / "blocks.svg", Path(stage.file).replace_extension(".svg")};
}

std::string Drawings::use(const std::string& id, const std::string& transform) const {
    if (!ids.contains(id)) {
        throw ContentError(file, id, "there is no such drawing");
    }
    return "<use href='#" + id + "' transform='" + transform + "'/>";
}

Bitmap Drawings::render(const std::string& markup, int width, int height, double scale) const {
    return Bitmap::fromSvg("<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) + "' height='" +
                               std::to_string(height) + "'>" + definitions + markup + "</svg>",
                           file, scale);
}

InkBounds InkBounds::of(const Bitmap& bitmap, int threshold) {
    // The bounds start inside out, so that the first inked pixel replaces them all. Right and
    // bottom are exclusive: a lone pixel at (3, 5) gives 3, 5, 4, 6.
    InkBounds ink{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y)[3] > threshold) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
            }
        }
    }
    return ink.right > 0 ? ink : InkBounds{};
}

std::string svgPoint(Point point) {
    return std::to_string(point.x) + ' ' + std::to_string(point.y);
}

} // namespace bake::stages
