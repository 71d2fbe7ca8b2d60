#pragma once

namespace game {

/// The sequences of the character animation, spelt as its markers are.
enum class SequenceName {
    CatFrontGet_01,
    CatFrontNomal_01,
    CatFrontRaid_01,
    CatRearNomal_01,
    CatRearRaid_01,
    RedCatFrontGet_01,
    RedCatFrontNomal_01,
    RedCatFrontRaid_01,
    RedCatRearNomal_01,
    RedCatRearRaid_01,
    ComFrontLost_01,
    ComFrontSearch_01,
    ComFrontNomal_01,
    ComFrontRaid_01,
    ComRearLost_01,
    ComRearNomal_01,
    ComRearRaid_01,
    ComFrontOter_01,
};

} // namespace game
