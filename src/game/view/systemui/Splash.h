#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class Prologue;
class SplashProgress;

/// The start screen: the logo, then the title with the loading progress, then the start button. A tap closes it, or
/// plays the prologue for a new player.
class Splash : public Sprite {
public:
    Splash(Sprite* parent, double screenWidth, double screenHeight);

    /// A count out of `GameConfig::loadingMax`. Like `clear`, it does nothing once the splash has closed.
    void setProgress(int value);
    /// Start-up is complete: offers the start tap.
    void clear();
    /// The start tap will play the prologue.
    void openPrologue() { isPrologue = true; }
    /// Frees the splash and lets the player into the game. May be called again.
    void close();

    bool isLoadingEnd = false;

private:
    void buildLogo(double screenWidth, double screenHeight);
    void buildTitle(double screenWidth, double screenHeight);
    void showTitle();
    void onTitleTick();
    void onTouch(TouchEvent& event);
    void startPrologue();
    void onPrologueEnd();
    void release();

    Ref<Image> logo;
    Ref<Sprite> titleLayer;
    Ref<Sprite> titleFrame;
    Ref<Clip> movie;
    /// The start button over its glow.
    Ref<Sprite> startLayer;
    Ref<Image> startEffect;
    Ref<SplashProgress> progress;
    Ref<Prologue> prologue;
    Ref<Tween> opening;
    Ref<Tween> pulse;
    Ref<Timer> titleTimer;
    double titleStartTime = 0;
    bool isPrologue = false;
    bool isClosed = false;
};

} // namespace game
