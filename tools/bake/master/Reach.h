#pragma once

#include "bake/Bakery.h"
#include "platform/base/Value.h"

namespace bake::master {

/// Follows the game from its first stage on, and fails the bake if an item can be had nowhere, if a quest comes
/// before the item that it wants, or if a stage could be left out on the way to the next.
/// `folder` holds the sources of the converted `master`.
void checkReach(const platform::Value& master, const Path& folder);

} // namespace bake::master
