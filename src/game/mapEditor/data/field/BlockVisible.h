#pragma once

namespace game {

/// Whether the editor shows a block.
enum class BlockVisible { TRUE, FALSE };

} // namespace game
