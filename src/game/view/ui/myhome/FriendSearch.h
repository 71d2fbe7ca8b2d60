#pragma once

#include "game/view/ui/page/Page.h"

namespace game {

/// The search for other players.
class FriendSearch : public Page {
public:
    using Page::Page;
};

} // namespace game
