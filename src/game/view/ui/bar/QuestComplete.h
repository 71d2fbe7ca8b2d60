#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The reward of a delivery.
class QuestComplete : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
