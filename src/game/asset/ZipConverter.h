#pragma once

#include "game/Prelude.h"
#include "platform/base/Bytes.h"
#include "platform/base/EventDispatcher.h"

namespace game {

/// Turns animation archives, one after another, into what clips are made from. Each ends with `Event::COMPLETE`, on a
/// later turn of the loop.
class ZipConverter : public EventDispatcher {
public:
    void convert(const Bytes& zip);

    /// The latest converted animation; empty while a conversion is under way.
    Ref<ClipData> converter;

private:
    void onConverted(const Ref<ClipData>& converted);
};

} // namespace game
