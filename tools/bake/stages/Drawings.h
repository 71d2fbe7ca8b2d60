#pragma once

#include "bake/Bitmap.h"
#include "bake/stages/Stage.h"

namespace bake::stages {

/// The named drawings that a stage is painted with: the shared props and blocks, and those of its own SVG file.
class Drawings {
public:
    explicit Drawings(const Stage& stage);

    /// The SVG files that are read for a stage.
    static std::vector<Path> filesOf(const Stage& stage);

    /// SVG markup that shows the drawing `id`; an unknown id is a content error.
    std::string use(const std::string& id, const std::string& transform = {}) const;
    /// Draws markup on a canvas of the given size, which `scale` then multiplies.
    Bitmap render(const std::string& markup, int width, int height, double scale = 1) const;

private:
    Path file;
    std::string definitions;
    std::set<std::string> ids;
};

/// The smallest rectangle around the pixels that are more opaque than `threshold`; empty when there are none.
struct InkBounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static InkBounds of(const Bitmap& bitmap, int threshold = 0);
};

/// "x y", as SVG paths and transforms take a point.
std::string svgPoint(Point point);

} // namespace bake::stages
