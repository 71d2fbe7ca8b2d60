#pragma once

#include "bake/stages/Stage.h"

namespace bake::stages {

/// Throws a ContentError when the game could not play the stage, or the tutorial could not play stage 1.
void checkStage(const Stage& stage);

} // namespace bake::stages
