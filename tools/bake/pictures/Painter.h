#pragma once

#include "bake/Bitmap.h"

namespace bake {

using PictureSource = std::function<Bitmap(const std::string& name)>;

/// Draws an SVG document that may hold three elements of our own: <label>, <emoji> and <picture>.
Bitmap paint(const std::string& svg, const Path& file, const PictureSource& pictures);

} // namespace bake
