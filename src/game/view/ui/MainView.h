#pragma once

#include "game/Prelude.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace game {

class Animation;
class DebugClock;
class DimBoard;
class FieldMap;
class PageBase;
class PageLayer;
class PageSubBase;

/// The root of the game's display tree. It stacks the layers, switches the main pages, sub pages and overlays, and
/// plays the clouds of the flight to Earth. A switch may be asked for at any moment; the last one wins.
class MainView : public Sprite {
public:
    /// Sent by a page or a list on itself when its transition has ended.
    static constexpr std::string_view OPEN_TRANSITION_COMPLETE = "OPEN_TRANSITION_COMPLETE";
    static constexpr std::string_view CLOSE_TRANSITION_COMPLETE = "CLOSE_TRANSITION_COMPLETE";

    /// Set at launch and emptied at exit.
    static inline constinit Ref<MainView> instance;

    /// Throws while `instance` is set.
    MainView();

    /// Builds the layers, opens the home page and calls `start`. Touches are refused until the game is entered.
    void initialize();
    /// Begins the start-up chain of server calls.
    void start();
    /// Closes everything at once and shows the home page.
    void reset();

    /// Asking for the page that is shown only loads it again.
    void changePage(const Ref<PageBase>& page);
    /// `PageManager::subBlank` closes the open sub page. Asking for the open one closes and reopens it.
    void changeSubPage(const Ref<PageSubBase>& page);
    /// Opens an overlay, or replaces the open one at once.
    void overlaySubPage(const Ref<PageSubBase>& page);
    /// Closes the open overlay (not the sub page), then opens `next` if there is one.
    void closeSubPage(const Ref<PageSubBase>& next = nullptr);

    /// Readies the rocket, and launches it once the stage's map is built.
    void startAnimation();
    /// Ends the flight: the Earth page opens behind parting clouds.
    void cloudOut();

    /// Refreshes the clocks of the debug mode.
    void drawTime();

    /// Names the old page until the new one has opened; null until the first has.
    Ref<PageBase> nowPage;
    Ref<PageBase> nextPage;
    /// Null before the first switch, then `PageManager::subBlank` while none is open.
    Ref<PageSubBase> nowSubPage;
    Ref<PageSubBase> nextSubPage;
    Ref<PageSubBase> nowOverlaySubPage;
    Ref<PageSubBase> nextOverlaySubPage;

    Ref<PageLayer> pageContainer;
    Ref<PageLayer> subPageContainer;
    Ref<PageLayer> overlaySubPageContainer;
    Ref<DimBoard> blackBoard;
    Ref<DimBoard> subBlackBoard;
    Ref<DimBoard> overlayBlackBoard;
    /// For white-outs; hidden at alpha 0 otherwise.
    Ref<Quad> whiteBoard;

private:
    void buildLayers();
    void buildClouds();
    void buildTapRipple();
    void onTapLoaded();
    void onTouch(TouchEvent& event);

    bool loadNextPage();
    void setSceneForNextPage();
    bool isBoardClearBehindNextPage() const;
    void onPageClosed();
    void continueToNextPage();
    void openNextPage();
    void onPageOpened();

    void onSubPageClosed();
    void openNextSubPage();
    void onSubPageOpened();

    void onOverlayClosed();
    void onOverlayOpened();

    void waitForMap();
    void onCloudsGone();

    Ref<FieldMap> fieldMap;
    Ref<Image> cloud01;
    Ref<Image> cloud02;
    Ref<Sprite> tapSp;
    Ref<Animation> tapAni;
    Ref<DebugClock> debugClock;

    /// Counts the calls of `changePage`, so that one can tell that a page has asked for another meanwhile.
    int pageRequests = 0;
    /// What showed before the running switch, to be put back when its target is replaced.
    bool fieldWasVisible = false;
    bool cosmosWasVisible = true;
    /// Whether `cloudOut` has come since the running switch began.
    bool hasFlightEnded = false;
};

} // namespace game
