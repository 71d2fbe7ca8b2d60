#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// Celebrates a new area level.
class LevelUp : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void start() {}
};

} // namespace game
