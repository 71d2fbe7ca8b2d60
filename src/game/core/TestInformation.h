#pragma once

#include "game/Prelude.h"

namespace game {

/// The line at the top of the screen that tells a tester the version, the server, the client and the player. It is
/// always kept up to date, in `GameConfig::testInformation`, but shown only in the view test mode.
class TestInformation {
public:
    TestInformation() = delete;

    static void create();
    static void append(std::string_view more);
    /// Moves the line against the right edge of the screen.
    static void align();
};

} // namespace game
