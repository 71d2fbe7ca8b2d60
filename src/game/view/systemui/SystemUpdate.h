#pragma once

#include "game/view/systemui/SystemNotice.h"

namespace game {

class SystemButton;

/// Tells that a newer version is needed, and leads to where it can be had.
class SystemUpdate : public SystemNotice {
public:
    explicit SystemUpdate(Sprite* container);

    void setAlert(std::string_view message, std::string_view downloadUrl);
    void dispose() override;

private:
    void onUpdate();

    Ref<SystemButton> updateBt;
    std::string url;
};

} // namespace game
