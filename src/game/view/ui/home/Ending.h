#pragma once

#include "game/view/ui/page/PageBase.h"

namespace game {

class StaffRoll;

/// The end of the god's story: the closing message over the bare star field, then the staff roll. One tap starts the
/// roll, a held finger hurries it, and a last tap leads home.
class Ending : public PageBase {
public:
    using PageBase::PageBase;

    /// Builds the page and asks for the clear ranking. Whoever opens the page calls this first.
    void init() override;
    void loadPage(bool relord = false) override { isRelord = relord; }
    void pageStart() override;

private:
    void buildMessage();
    void initNext();
    /// Fades the home's scenery to `alpha`, and `own`, a part of this page, the other way.
    Ref<Tween> crossFade(double alpha, const Ref<Sprite>& own);

    // The timeline: each step sets up the next.
    void onEnd();
    void onTouch(TouchEvent& event);
    void endRoll();
    void scrollTouch(TouchEvent& event);
    void onEnter();
    void endComplete();
    void onTouch2(TouchEvent& event);
    void endOut();
    void onComplete();

    Ref<Sprite> ending;
    Ref<TextField> textField;
    Ref<Sprite> container;
    Ref<StaffRoll> staffRoll;
    Ref<Tween> startTween;
    Ref<Tween> endTween;

    /// The roll has been built to its end, and `restY` is where it will stop.
    bool isLoading = false;
    double restY = 0;
    /// The wall clock when the roll last moved.
    double scrollNowTime = 0;
    /// How long the frame that moved the roll last took, in milliseconds.
    double scrollTime = 0;
    /// Milliseconds for each point of travel.
    int scrollPitch = 0;
};

} // namespace game
