#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// What a synthesis made.
class LaboSynthesisComplete : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
