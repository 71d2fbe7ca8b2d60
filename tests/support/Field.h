#pragma once

#include "platform/display/DisplayObject.h"

namespace support {

/// The touch area of a stop on the field, which a player taps on the map; null while the stop has none.
platform::DisplayObject* nodeArea(int nodeId);

} // namespace support
