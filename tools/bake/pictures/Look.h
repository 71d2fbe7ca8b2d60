#pragma once

#include "bake/Bitmap.h"

namespace bake {

/// The filter that derives a look, by the look's letter ('o' for _o).
std::string_view usualFilter(char look);

/// The picture under one of the filters same, bright, dim, grey, fade, shadow and veil. Throws for any other.
Bitmap filtered(Bitmap bitmap, std::string_view filter);

/// Half as wide and high, rounded up.
Bitmap halved(const Bitmap& bitmap);

} // namespace bake
