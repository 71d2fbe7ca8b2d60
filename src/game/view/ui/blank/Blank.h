#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

/// A main page with nothing on it.
class Blank : public PageBase {
public:
    using PageBase::PageBase;

    void select(std::string_view type) { dispatchEvent(type); }
};

} // namespace game
