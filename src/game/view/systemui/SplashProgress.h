#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

/// The loading bar of the splash, with its percentage and its count. The percentage never falls.
class SplashProgress : public Sprite {
public:
    explicit SplashProgress(Sprite* parent);

    void report(int value);
    /// Shows 100 % at once, and fades out a moment later.
    void finish();
    void dispose() override;

private:
    void onTick();

    Ref<Image> bar;
    Ref<TextField> percentText;
    Ref<TextField> counterText;
    Ref<Timer> timer;
    /// The percentage shown, and the one last reported.
    int num = 0;
    int nextNum = 0;
};

} // namespace game
