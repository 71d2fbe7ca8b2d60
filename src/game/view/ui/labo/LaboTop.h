#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

/// The laboratory.
class LaboTop : public PageBase {
public:
    using PageBase::PageBase;
};

} // namespace game
