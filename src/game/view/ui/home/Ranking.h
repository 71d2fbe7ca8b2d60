#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

#include <vector>

namespace game {

class RankingPlate;

/// The strip at the foot of the home page: the first eight places among the player and the friends, in a row that
/// scrolls sideways.
class Ranking : public Sprite {
public:
    Ranking();

    /// Takes a player status answer. Without a ranking in it the plates stay as they are.
    void setData(const Value& answer);
    /// Puts the player's new name on their plate, if they have one.
    void rename(std::string_view pname);

private:
    Ref<ScrollContainer> scroller;
    std::vector<Ref<RankingPlate>> plates;
    Ref<RankingPlate> minePlate;
};

} // namespace game
