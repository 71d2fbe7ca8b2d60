#pragma once

#include "game/view/systemui/SystemPanel.h"

namespace game {

/// A notice that stops the game for good.
class SystemNotice : public SystemPanel {
public:
    void dispose() override;

protected:
    SystemNotice(Sprite* container, std::string picture);

    /// Shows the notice, takes the splash away, and stops the sound and the renderer.
    void stopGame();

private:
    std::string backgroundName;
    Ref<Image> background;
};

} // namespace game
