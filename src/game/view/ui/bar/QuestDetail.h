#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The delivery for one quest.
class QuestDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
