#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// One letter and its reward.
class MailDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
