#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// The item box.
class ItemList : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    /// On a stage a tool can be used only while the Earth page shows its actions.
    bool useTool = true;
};

} // namespace game
