#pragma once

#include "bake/Bakery.h"
#include "bake/animations/Scene.h"

namespace bake::animations {

/// Reads an animation's source. It may use any element with an id in itself or in the `libraries`.
Scene readScene(const Path& file, const std::vector<Path>& libraries);

} // namespace bake::animations
