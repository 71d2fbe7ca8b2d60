#pragma once

#include "game/Prelude.h"
#include "platform/base/EventDispatcher.h"

namespace game {

/// Loads the animations of the field's figures and effects, and sends `Event::COMPLETE` when all are ready.
class CharacterManager : public EventDispatcher {
public:
    /// New copies of the four card effects.
    std::vector<Ref<Clip>> getCardMc() const { return {}; }
};

} // namespace game
