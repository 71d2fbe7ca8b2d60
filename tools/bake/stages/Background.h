#pragma once

#include "bake/stages/Drawings.h"

namespace bake::stages {

/// Paints what lies under a stage's blocks: its ground, the verges and bridges of its roads, and its scenery.
Bitmap paintBackground(const Stage& stage, const Drawings& drawings);

} // namespace bake::stages
