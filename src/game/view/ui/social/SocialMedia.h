#pragma once

#include "game/Prelude.h"

namespace game {

/// Shares level-ups.
class SocialMedia : public Object {};

} // namespace game
