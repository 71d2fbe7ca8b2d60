#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The friend ranking of the home page.
class Ranking : public Sprite {
public:
    void setData(const Value& /*answer*/) {}
};

} // namespace game
