#pragma once

#include "game/view/ui/page/Page.h"

namespace game {

/// The player's friends.
class FriendList : public Page {
public:
    using Page::Page;
};

} // namespace game
