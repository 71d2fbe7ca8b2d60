#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class IsoBlockParts;

/// The invisible touch area of a stop, about as tall as its picture.
class ClickGrid : public Sprite {
public:
    /// Whether the block is of a kind that can be touched.
    static bool suits(const IsoBlockParts& block);

    explicit ClickGrid(const Ref<IsoBlockParts>& stop);

    Weak<IsoBlockParts> block;
};

} // namespace game
