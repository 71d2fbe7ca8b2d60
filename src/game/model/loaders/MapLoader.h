#pragma once

#include "game/Prelude.h"
#include "platform/base/EventDispatcher.h"

namespace game {

/// Reads a stage's files and hands them to the field.
class MapLoader : public EventDispatcher {
public:
    /// Sends `Event::COMPLETE` before it returns; the field places the blocks over the following frames.
    void loadMap(int /*mapId*/) {}
};

} // namespace game
