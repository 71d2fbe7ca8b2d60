/*
 * Moves one page through loading, opening, shown and closing, with `phase` deciding what a new
 * request may do. A switch begins with `settle`, after which the next page is loaded and opened.
 * The page's transition event leads to `onOpenComplete` or `onCloseComplete`, which run the stored
 * `onTransitionEnd`.
 */
#include "game/view/ui/page/PageLayer.h"

#include "game/view/ui/MainView.h"
#include "game/view/ui/page/SwitchedPage.h"

namespace game {

bool PageLayer::settle(const Callback<>& retry) {
    if (phase == Phase::LOADING) {
        postponed = retry;
        return false;
    }
    // A page's `pageStart` may itself switch, and so begin another opening.
    while (phase == Phase::OPENING) {
        // The listener goes first, so that the event sent by `finishOpenTransition` does not
        // complete the opening; the direct call below does it once.
        stopListening();
        page->finishOpenTransition();
        onOpenComplete();
    }
    return true;
}

void PageLayer::open(const Ref<SwitchedPage>& next, const Callback<>& onOpened) {
    page = next;
    phase = Phase::OPENING;
    onTransitionEnd = onOpened;
    // Listening starts before the transition, which may end at once.
    page->addEventListener(MainView::OPEN_TRANSITION_COMPLETE, bind(this, &PageLayer::onOpenComplete));
    page->startOpenTransition();
}

void PageLayer::loadAndOpen(const Ref<SwitchedPage>& next, const Callback<>& onOpened) {
    load(next);
    open(page, onOpened);
    // By now the phase is OPENING, so a retry that calls `settle` can finish this opening and go
    // on.
    runPostponed();
}

void PageLayer::loadAndShow(const Ref<SwitchedPage>& next, const Callback<>& onOpened) {
    load(next);
    show(page);
    onOpened();
    runPostponed();
}

void PageLayer::show(const Ref<SwitchedPage>& next) {
    page = next;
    phase = Phase::SHOWN;
    addChild(page);
    // A page that faded out on its last visit still has alpha 0, and no transition raises it here.
    page->set_alpha(1);
    page->set_visible(true);
}

void PageLayer::close(const Callback<>& onClosed) {
    phase = Phase::CLOSING;
    onTransitionEnd = onClosed;
    page->addEventListener(MainView::CLOSE_TRANSITION_COMPLETE, bind(this, &PageLayer::onCloseComplete));
    page->startCloseTransition();
}

void PageLayer::dismiss() {
    if (!page) {
        return;
    }
    stopListening();
    page->stopTransition();
    // A switch asked for by `pageEnd` finds the layer still closing, and so only replaces the target.
    phase = Phase::CLOSING;
    page->pageEnd();
    removeChild(page);
    page = nullptr;
    phase = Phase::EMPTY;
}

void PageLayer::load(const Ref<SwitchedPage>& next) {
    page = next;
    // Set before `loadPage`, so that a switch asked for from inside it is postponed.
    phase = Phase::LOADING;
    addChild(page);
    page->loadPage();
}

void PageLayer::runPostponed() {
    // Taken out before it runs, so that a new request stored by the retry is kept.
    std::exchange(postponed, nullptr)();
}

void PageLayer::stopListening() {
    page->removeEventListener(MainView::OPEN_TRANSITION_COMPLETE, bind(this, &PageLayer::onOpenComplete));
    page->removeEventListener(MainView::CLOSE_TRANSITION_COMPLETE, bind(this, &PageLayer::onCloseComplete));
}

void PageLayer::onOpenComplete() {
    if (phase == Phase::OPENING) {
        stopListening();
        phase = Phase::SHOWN;
        onTransitionEnd();
    }
}

void PageLayer::onCloseComplete() {
    stopListening();
    onTransitionEnd();
}

} // namespace game
