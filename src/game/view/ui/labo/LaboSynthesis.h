#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The synthesis roulette.
class LaboSynthesis : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
