#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The quest board.
class ForumList : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
