#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class SwitchedPage;

/// One of the root view's page layers. It takes one page at a time through its transitions, and sees to it that a page
/// which has been let in gets exactly one `pageEnd`.
class PageLayer : public Sprite {
public:
    enum class Phase { EMPTY, LOADING, OPENING, SHOWN, CLOSING };

    Phase get_phase() const { return phase; }
    /// Null while the layer is empty.
    const Ref<SwitchedPage>& get_page() const { return page; }

    /// Readies the layer for a switch by finishing a running opening. That cannot be done from inside a page's
    /// `loadPage`: then this returns false, and runs `retry` as soon as the page has loaded.
    bool settle(const Callback<>& retry = nullptr);

    /// Opens a page that has been loaded and put into the layer.
    void open(const Ref<SwitchedPage>& next, const Callback<>& onOpened);
    void loadAndOpen(const Ref<SwitchedPage>& next, const Callback<>& onOpened);
    /// Like `loadAndOpen`, without the transition.
    void loadAndShow(const Ref<SwitchedPage>& next, const Callback<>& onOpened);
    /// Makes a page the shown one without a word to it.
    void show(const Ref<SwitchedPage>& next);

    /// `onClosed` is to call `dismiss`.
    void close(const Callback<>& onClosed);
    /// Ends and removes the page, if there is one, in whatever phase it is.
    void dismiss();

private:
    void load(const Ref<SwitchedPage>& next);
    void runPostponed();
    void stopListening();
    void onOpenComplete();
    void onCloseComplete();

    Phase phase = Phase::EMPTY;
    Ref<SwitchedPage> page;
    Callback<> onTransitionEnd;
    Callback<> postponed;
};

} // namespace game
