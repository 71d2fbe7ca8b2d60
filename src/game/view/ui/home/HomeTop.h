#pragma once

#include "game/view/ui/home/Ranking.h"
#include "game/view/ui/home/SymbolBalloon.h"
#include "game/view/ui/page/PageBase.h"

namespace game {

/// The home page.
class HomeTop : public PageBase {
public:
    using PageBase::PageBase;

    void init() override {
        PageBase::init();
        ranking = make<Ranking>();
        symbolBalloon = make<SymbolBalloon>();
    }
    void setRanking() {}

    Ref<Ranking> ranking;
    Ref<SymbolBalloon> symbolBalloon;
};

} // namespace game
