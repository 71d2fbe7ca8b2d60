#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// A sub page that only darkens the stage.
class SubBack : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    void init() override;
};

} // namespace game
