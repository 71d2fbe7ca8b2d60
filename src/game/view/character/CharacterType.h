#pragma once

namespace game {

enum class CharacterType { Player, Enemy, Friend };

} // namespace game
