#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The quests inside the bar page.
class QuestList : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
