#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The options.
class OptionTop : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
