#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// Stands for an empty sub layer: changing to it closes the open sub page.
class SubBlank : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
