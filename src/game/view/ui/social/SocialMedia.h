#pragma once

#include "game/Prelude.h"

namespace game {

/// Shares level-ups.
class SocialMedia : public Object {
public:
    void postTwitter(int /*level*/) {}
    void postFacebook(int /*level*/) {}
};

} // namespace game
