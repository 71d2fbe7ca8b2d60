#pragma once

#include "bake/stages/Chips.h"

/// The files that the game and the server read a stage from; docs/content.md describes them.
namespace bake::stages {

std::string nodeFile(const Stage& stage);
std::string enemyFile(const Stage& stage);
std::string mapFile(const Stage& stage);
/// The library's images must have been packed.
std::string libraryFile(const ChipLibrary& library);

} // namespace bake::stages
