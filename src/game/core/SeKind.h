#pragma once

namespace game {

/// The sound effects. `Explore` and `Move` loop until they are stopped.
enum class SeKind {
    Barrier,
    BigSsuccess,
    BonusStar,
    Buy,
    Cancel,
    Card,
    ClashEffect,
    ClashResult,
    Decide,
    Delivery,
    Done,
    Evolve,
    Explore,
    Failure,
    GetNormal,
    GetRare,
    Healing,
    LevelUp,
    Miracle,
    Move,
    Roulette,
    ShipCharge,
    ShipFlight,
    ShipLanding,
    ShipLaunch,
    Stamp,
    Start,
    Success,
    Buzzer,
};

} // namespace game
