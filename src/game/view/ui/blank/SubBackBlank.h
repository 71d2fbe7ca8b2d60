#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// An empty sub page that takes no touches.
class SubBackBlank : public PageSubBase {
public:
    explicit SubBackBlank(std::string name) : PageSubBase(std::move(name)) { set_touchable(false); }
};

} // namespace game
