#pragma once

namespace game {

/// The pieces of background music.
enum class BgmKind { Earth, Ending, Labo, Zevudize };

} // namespace game
