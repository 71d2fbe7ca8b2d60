#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The message box.
class MailList : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
