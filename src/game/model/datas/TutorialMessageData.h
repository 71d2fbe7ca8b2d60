#pragma once

#include "game/Prelude.h"

namespace game {

/// A text of the tutorial, the god's story or the ending.
class TutorialMessageData : public Object {
public:
    int id = 0;
    std::string message;

    /// Only `TutorialMaster` knows these; the server's texts come without them.
    int group = 0;
    std::string title;
    int type = 0;
};

} // namespace game
