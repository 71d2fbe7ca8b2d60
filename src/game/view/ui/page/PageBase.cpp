/*
 * Fades a main page by its alpha and hands page changes to the root view. Each transition first
 * stops the one before, so that only the latest reports its completion.
 */
#include "game/view/ui/page/PageBase.h"

#include "game/view/ui/MainView.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr double FADE_SECONDS = 0.5;

} // namespace

void PageBase::startOpenTransition() {
    stopTransition();
    set_alpha(0);
    mainTween = Tween::to(this, {{Property::ALPHA, 1}}, FADE_SECONDS, Ease::CUBIC_OUT)
                    ->onComplete(bind(this, &PageBase::openTransitionComplete))
                    ->playOnDisplayClock();
}

void PageBase::startCloseTransition() {
    stopTransition();
    // Starts at the alpha the page has, so a cut opening does not jump to full first.
    mainTween = Tween::to(this, {{Property::ALPHA, 0}}, FADE_SECONDS, Ease::CUBIC_IN)
                    ->onComplete(bind(this, &PageBase::closeTransitionComplete))
                    ->playOnDisplayClock();
}

void PageBase::openTransitionComplete() {
    // Set before the event goes out, so that its listeners find the page open.
    isOpen = true;
    SwitchedPage::openTransitionComplete();
}

void PageBase::changePage(const Ref<PageBase>& page) {
    MainView::instance->changePage(page);
}

} // namespace game
