#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The friends page.
class FriendTop : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
