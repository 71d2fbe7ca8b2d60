/*
 * Sends the events that end a transition and can cut a running one short.
 */
#include "game/view/ui/page/SwitchedPage.h"

#include "game/view/ui/MainView.h"
#include "platform/tween/Tween.h"

namespace game {

void SwitchedPage::openTransitionComplete() {
    dispatchEvent(MainView::OPEN_TRANSITION_COMPLETE);
}

void SwitchedPage::closeTransitionComplete() {
    dispatchEvent(MainView::CLOSE_TRANSITION_COMPLETE);
}

void SwitchedPage::finishOpenTransition() {
    stopTransition();
    // A fade cut at alpha 0.4 is brought to full here, since the stopped tween will not do it.
    set_alpha(1);
    openTransitionComplete();
}

void SwitchedPage::stopTransition() {
    Tween::stop(mainTween);
}

void SwitchedPage::changeSubPage(const Ref<PageSubBase>& page) {
    MainView::instance->changeSubPage(page);
}

} // namespace game
