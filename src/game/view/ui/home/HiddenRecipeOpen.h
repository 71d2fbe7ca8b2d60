#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// Announces a hidden recipe.
class HiddenRecipeOpen : public PageSubBase {
public:
    using PageSubBase::PageSubBase;
};

} // namespace game
