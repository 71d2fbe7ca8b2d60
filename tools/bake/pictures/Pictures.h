#pragma once

#include "bake/Bakery.h"

namespace bake {

struct PictureOptions {
    /// If given, every atlas is also written into this folder as a PNG file, decoded again and on the stage's colour.
    Path contactSheets;
};

/// Bakes content/art into atlas/ and native/.
void bakePictures(Bakery& bakery, const PictureOptions& options);

} // namespace bake
