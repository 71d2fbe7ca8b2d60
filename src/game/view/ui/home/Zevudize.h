#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

/// The home planet with its buildings and the rocket, shown inside the space view.
class Zevudize : public PageBase {
public:
    using PageBase::PageBase;

    void setLevel(int /*level*/) {}
    void startIdling() {}
    void startLocket() {}
    void returnIdling() {}
    void returnLocket() {}
};

} // namespace game
