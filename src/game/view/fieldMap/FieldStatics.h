#pragma once

namespace game {

/// Installs the projection and makes the chip atlas and the cache of block graphics, at launch.
void initializeFieldStatics();
/// Empties every static of the field, at exit.
void resetFieldStatics();

} // namespace game
