#pragma once

#include "game/view/ui/page/Page.h"

namespace game {

/// The open friend requests.
class FriendWaiting : public Page {
public:
    using Page::Page;
};

} // namespace game
