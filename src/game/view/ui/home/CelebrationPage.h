#pragma once

#include "game/asset/AnimationName.h"
#include "game/view/ui/page/PageSubBase.h"

namespace game {

/// What the two level-up screens share: a clip that is loaded for each showing, and a start that waits both for the
/// clip and for the player to be there to see it.
class CelebrationPage : public PageSubBase {
public:
    void init() override;
    /// The celebration begins once this has been called and the clip is loaded, in either order.
    void start();
    /// Starts as soon as the root view takes touches: neither the start screen nor an alert is over it then.
    void pageStart() override;
    void pageEnd() override;

protected:
    CelebrationPage(std::string name, AnimationName clipName);

    void loadClip();
    /// Plays the fanfare and the clip's opening; `onLoop` follows when the clip goes over to its endless sparkle.
    void playClip();

    virtual void begin() = 0;
    virtual void onLoop() = 0;

    Ref<Sprite> anime;

private:
    void onComplete();
    void startWhenWatched();
    void onOpeningEnd();

    AnimationName animationName;
    Ref<Clip> mc;
    bool isLoad = false;
    bool isStart = false;
};

} // namespace game
