#pragma once

#include "bake/animations/Scene.h"

namespace bake::animations {

/// A scene as a Lottie file: a shape layer and a marker for each sequence, on the smallest canvas that holds every
/// frame. Throws std::invalid_argument if no frame shows anything.
std::string toLottie(const Scene& scene);

} // namespace bake::animations
