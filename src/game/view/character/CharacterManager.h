#pragma once

#include "game/Prelude.h"
#include "platform/base/EventDispatcher.h"

namespace game {

/// Loads the animations of the field's figures and effects, and sends `Event::COMPLETE` when all are ready.
class CharacterManager : public EventDispatcher {
public:
    void loadResource();

    /// These make new clips at every call.
    Ref<Clip> getCharacter() const;
    std::vector<Ref<Clip>> getCardMc() const;

    /// These give the shared clips, which only the player's unit uses.
    std::vector<Ref<Clip>> getSearchMc() const;
    Ref<Clip> getRaid() const;
    Ref<Clip> getExclamation() const;
    Ref<Clip> getBarrier() const;
    Ref<Clip> getDeparture() const;

private:
    void checkLoad();

    /// How often completion has been reported.
    int counter = 0;
};

} // namespace game
