#pragma once

namespace game {

/// The mark over the player: red for an enemy, the others for ever rarer finds.
enum class ExclamationType { RED, WHITE, SILVER, GOLD };

} // namespace game
