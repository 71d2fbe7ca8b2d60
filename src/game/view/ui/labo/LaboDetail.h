#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// One recipe and its materials.
class LaboDetail : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
