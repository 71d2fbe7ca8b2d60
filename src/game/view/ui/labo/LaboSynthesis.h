#pragma once

#include "game/view/ui/page/PageSubBase.h"

namespace game {

class LaboCardList;

/// The synthesis roulette.
class LaboSynthesis : public PageSubBase {
public:
    using PageSubBase::PageSubBase;

    /// The cards that the roulette can use; null until the page is built.
    Ref<LaboCardList> laboCardList;
};

} // namespace game
