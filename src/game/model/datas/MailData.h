#pragma once

#include "game/Prelude.h"

namespace game {

/// A mail of the message box.
class MailData : public Object {
public:
    explicit MailData(const Value& row);

    int messageId;
    std::string title;
    std::string text;
    /// Its group in the mail reward master.
    int rewardId;
    /// Opened, and its rewards taken.
    bool isOpen;
    /// When it was delivered, in seconds on the server's clock.
    double reserveTime;
    int player_id;
};

} // namespace game
