#pragma once

namespace game {

/// The vector animations. The last ten are the roulette's animations 0 to 9, in that order.
enum class AnimationName {
    FRIENDBONUS,
    LEVELUP,
    ZEVUDIZE_LEVELUP,
    CHARACTER,
    EXCLAMATION,
    RAID,
    SEARCH_A,
    SEARCH_B,
    SEARCH_C,
    CARD_A,
    CARD_B,
    CARD_C,
    CARD_D,
    BARRIER,
    RETURN,
    DEPARTURE,
    LAUNCH,
    EARTHSTART,
    TAP,
    GOD,
    ROULETTE04,
    ROULETTE01,
    ROULETTE02,
    ROULETTE03,
    EFFECT01,
    EFFECT02,
    EFFECT03,
    EFFECT04,
    EFFECT05,
    EFFECT06,
};

} // namespace game
