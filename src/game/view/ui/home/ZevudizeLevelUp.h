#pragma once

#include "game/view/ui/home/CelebrationPage.h"

namespace game {

/// Celebrates a new planet level: the planet grows behind a white flash. The god's story goes on over the screen, and
/// closes it.
class ZevudizeLevelUp : public CelebrationPage {
public:
    explicit ZevudizeLevelUp(std::string name);

    /// Prepares the screen and locks the home beneath it; the caller then opens it.
    void setLevel(int level);
    void onClosePage();

    void startCloseTransition() override;
    void pageEnd() override;

private:
    void begin() override;
    void onLevelUp();
    void onLevelUpComplete();
    void onLoop() override;
    /// The white board is up, and the home takes no touches.
    void setCovering(bool value);

    int nextLv = 1;
    bool isCovering = false;
    Ref<Tween> lvUpTween;
};

} // namespace game
