/*
 * Opens and closes a sub page without a fade: a wait of zero length calls the completion, which
 * sets the alpha and then sends the event. Requests for overlays go to the root view.
 */
#include "game/view/ui/page/PageSubBase.h"

#include "game/view/ui/MainView.h"
#include "platform/tween/Tween.h"

namespace game {

void PageSubBase::startOpenTransition() {
    stopTransition();
    mainTween = Tween::wait(0)->onComplete(bind(this, &PageSubBase::openTransitionComplete))->playOnDisplayClock();
}

void PageSubBase::startCloseTransition() {
    stopTransition();
    mainTween = Tween::wait(0)->onComplete(bind(this, &PageSubBase::closeTransitionComplete))->playOnDisplayClock();
}

void PageSubBase::openTransitionComplete() {
    // Set before the event, as a listener may start the next switch at once.
    set_alpha(1);
    SwitchedPage::openTransitionComplete();
}

void PageSubBase::closeTransitionComplete() {
    set_alpha(0);
    SwitchedPage::closeTransitionComplete();
}

void PageSubBase::overlaySubPage(const Ref<PageSubBase>& page) {
    MainView::instance->overlaySubPage(page);
}

void PageSubBase::closeSubPage(const Ref<PageSubBase>& page) {
    MainView::instance->closeSubPage(page);
}

} // namespace game
