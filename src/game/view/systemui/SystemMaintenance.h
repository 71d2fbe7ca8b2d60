#pragma once

#include "game/view/systemui/SystemNotice.h"

namespace game {

/// Tells that the server is closed, and until when.
class SystemMaintenance : public SystemNotice {
public:
    explicit SystemMaintenance(Sprite* container);

    /// `time` is the planned end, in seconds since the Unix epoch.
    void setAlert(std::string_view message, double time);
};

} // namespace game
