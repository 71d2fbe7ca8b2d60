#pragma once

#include "game/view/ui/page/Page.h"

namespace game {

class PageSubBase;

/// A page that the root view moves in and out of a layer. One visit is `loadPage`, the opening transition,
/// `pageStart`, the closing transition and `pageEnd`.
class SwitchedPage : public Page {
public:
    static constexpr std::string_view MOVE_IN_COMPLETE = "MOVE_COMPLETE";
    static constexpr std::string_view MOVE_OUT_COMPLETE = "MOVE_COMPLETE";

    using Page::Page;

    /// An override sees to it that `openTransitionComplete` or `closeTransitionComplete` follows, at once or later.
    virtual void startOpenTransition() = 0;
    virtual void startCloseTransition() = 0;
    /// These tell the root view that the transition is over.
    virtual void openTransitionComplete();
    virtual void closeTransitionComplete();
    /// Ends a running opening now, because another switch has been asked for.
    virtual void finishOpenTransition();
    /// Abandons a running transition without a word.
    void stopTransition();

    virtual void pageStart() {}
    virtual void pageEnd() {}
    /// Pages that lock their controls by tutorial step override this. It can come before `init`.
    virtual void set_tutorial(int value) { tutorial = value; }

    static void changeSubPage(const Ref<PageSubBase>& page);

    int tutorial = 0;

protected:
    /// The running transition. An override of a transition keeps its own tween here, so that it can be cut short.
    Ref<Tween> mainTween;
};

} // namespace game
