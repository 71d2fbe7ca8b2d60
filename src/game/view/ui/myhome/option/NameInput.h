#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The form in which a new player chooses a name, on the tutorial's layer.
class NameInput : public Sprite {
public:
    explicit NameInput(Sprite* parent) { parent->addChild(this); }
};

} // namespace game
