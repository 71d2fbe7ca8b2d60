#pragma once

namespace game {

/// A bonus star in the sky of the home planet.
struct StarSymbolData {
    int itemId = 0;
    /// Its bonus can be collected now.
    bool isGet = false;
};

} // namespace game
