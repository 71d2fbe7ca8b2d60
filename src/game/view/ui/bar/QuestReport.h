#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The report of a quest.
class QuestReport : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
