/*
 * Switches pages on three layers, for main pages, sub pages and overlays, each with a dimming
 * board behind it. A main switch goes from `changePage` through closing the old page to
 * `continueToNextPage`, `openNextPage` and `onPageOpened`, where `nowPage` catches up with
 * `nextPage`. Sub pages and overlays go a similar way with fields of their own. From the ship to
 * Earth, the switch also waits for the flight, which ends in `cloudOut`. `initialize` has to run
 * before the other methods, since it builds the layers they use.
 */
#include "game/view/ui/MainView.h"

#include "game/asset/AnimationManager.h"
#include "game/component/PartsManager.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/model/datas/InitializeData.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/systemui/Splash.h"
#include "game/view/ui/DebugClock.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/blank/SubBlank.h"
#include "game/view/ui/common/AlertWindow.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/home/Cosmos.h"
#include "game/view/ui/home/Ending.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/Ranking.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/home/ZevudizeLevelUp.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/page/DimBoard.h"
#include "game/view/ui/page/PageLayer.h"
#include "game/view/ui/ship/ShipTop.h"
#include "game/view/ui/shop/ShopTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/clip/Clip.h"
#include "platform/display/Stage.h"
#include "platform/host/Renderer.h"

#include <stdexcept>

namespace game {

namespace {

using Phase = PageLayer::Phase;

constexpr Color STAGE_COLOR = 0x123053;
constexpr double PAGE_DIM = 0.7;
constexpr double OVERLAY_DIM = 0.5;
constexpr double MAIN_DIM_SECONDS = 0.3;
constexpr double SUB_DIM_SECONDS = 0.1;

constexpr double CLOUD_WIDTH = 1280;
constexpr Point UPPER_CLOUD_START{-341, -94};
constexpr Point LOWER_CLOUD_START{1061, 1375};
constexpr double CLOUD_DRIFT_RIGHT_TO = 726;
constexpr double CLOUD_DRIFT_LEFT_TO = -7;

/// Whether a page, which may be null, is that entry of the registry.
bool is(const Page* page, const Page* entry) {
    return page == entry;
}

Ref<PageLayer> addPageLayer(Sprite* parent) {
    auto layer = make<PageLayer>();
    parent->addChild(layer);
    return layer;
}

/// Shows a cloud at its start, and gives the tween in which it drifts off and fades.
Ref<Tween> driftCloud(const Ref<Image>& cloud, double fromX, double toX) {
    cloud->set_x(fromX);
    cloud->set_alpha(1);
    cloud->set_visible(true);
    // The drift takes two seconds and the fade fills the second of them, so both end together.
    return Tween::parallel(
        {Tween::to(cloud, {{Property::X, toX}}, 2), Tween::delay(Tween::to(cloud, {{Property::ALPHA, 0}}, 1), 1)});
}

} // namespace

MainView::MainView() {
    if (instance) {
        throw std::logic_error("Error TestSelecterのインスタンスは一つしか作れません。");
    }
}

void MainView::initialize() {
    // Nothing in this class takes this back; `SystemKit::setGameTouchable` can.
    set_touchable(false);
    // The layers must stand before `changePage` can put the home page into one. They already
    // include `PageManager::cosmos` and `PageManager::basic`, so those two must exist before
    // `PageManager::init` is called.
    buildLayers();
    PageManager::init();
    changePage(PageManager::home);

    // Added after the layers, so that the windows lie above the pages; the tutorial and the tap
    // ripple follow above them.
    addChild(PageManager::waitWindow);
    addChild(PageManager::alertWindow);
    GameConfig::splash->setProgress(GameConfig::imageLoading + 6);
    addChild(GameConfig::tutorial);
    buildTapRipple();
    if (GameConfig::debugMode) {
        debugClock = make<DebugClock>(this);
    }
    start();
}

// The order of adding is the order of depth, from the map at the back to the white board in front.
// Each dimming board comes just before its page layer, so that it darkens what lies behind that
// layer but not the page itself. `basic` lies above the main pages, yet under the board of the sub
// pages.
void MainView::buildLayers() {
    GameConfig::fieldMap = fieldMap = make<FieldMap>();
    fieldMap->set_clipRect(Rectangle(0, 0, GameConfig::stageWidth, GameConfig::stageHeight));
    fieldMap->set_visible(false);
    addChild(fieldMap);
    GameConfig::renderer->get_stage()->set_color(STAGE_COLOR);

    addChild(PageManager::cosmos);
    blackBoard = make<DimBoard>(this);
    pageContainer = addPageLayer(this);
    addChild(PageManager::basic);
    subBlackBoard = make<DimBoard>(this);
    subPageContainer = addPageLayer(this);
    overlayBlackBoard = make<DimBoard>(this);
    overlaySubPageContainer = addPageLayer(this);
    buildClouds();

    whiteBoard = make<Quad>(GameConfig::stageWidth, GameConfig::stageHeight, 0xFFFFFF);
    whiteBoard->set_alpha(0);
    whiteBoard->set_visible(false);
    addChild(whiteBoard);
}

void MainView::buildClouds() {
    cloud01 = PartsManager::addImage(this, UPPER_CLOUD_START.x, UPPER_CLOUD_START.y, "cloud01", false);
    cloud02 = PartsManager::addImage(this, LOWER_CLOUD_START.x, LOWER_CLOUD_START.y, "cloud01", false);
    // Both clouds use the same picture. If it were 640 wide, the scales would be 2 and -2; the
    // negative one turns the lower cloud by half a turn.
    const double scale = CLOUD_WIDTH / cloud01->get_width();
    cloud01->set_scale(scale);
    cloud02->set_scale(-scale);
}

void MainView::buildTapRipple() {
    tapSp = PartsManager::addSprite(this, 0, 0, false);
    tapAni = GameConfig::animationManager->getAnimation(AnimationName::TAP);
    GameConfig::animationManager->loadAnimation(AnimationName::TAP, bind(this, &MainView::onTapLoaded));
    addEventListener(TouchEvent::TOUCH, bind(this, &MainView::onTouch));
}

void MainView::onTapLoaded() {
    tapAni->mc->set_loop(false);
    tapSp->addChild(tapAni->mc);
    tapSp->set_visible(false);
}

void MainView::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(this);
    // Only the start of a touch counts, so dragging and lifting do not restart the ripple.
    if (touch == nullptr || touch->phase != TouchPhase::BEGAN) {
        return;
    }
    GameConfig::lastTouchTime = Loop::now();
    // There is no clip until the animation has loaded; taps before that only update
    // `lastTouchTime`.
    if (tapAni->mc) {
        const Point place = touch->getLocation(this);
        tapSp->moveTo(place.x, place.y);
        tapSp->set_visible(true);
        tapAni->mc->gotoAndPlay(1);
    }
}

void MainView::start() {
    GameConfig::gameLogic->viewInitializeComplete();
    GameConfig::tutorial->init();
}

// Returns to the home page at once, with no closing or opening steps in between. The layers are
// dismissed from the top down, and the fields are then set as a finished switch to the home page
// would leave them.
void MainView::reset() {
    overlayBlackBoard->clear();
    overlaySubPageContainer->dismiss();
    nowOverlaySubPage = nextOverlaySubPage = nullptr;
    if (subPageContainer->get_page()) {
        subPageContainer->dismiss();
        // The fields name the blank page while the layer itself is empty. `changeSubPage` copes
        // with that, because it asks the layer and then opens the next page directly.
        nowSubPage = nextSubPage = PageManager::subBlank;
    }
    subBlackBoard->clear();
    blackBoard->clear();
    pageContainer->dismiss();
    // A flight may still be waiting for its map; its listener would otherwise go on to call
    // `startLocket` after the return home.
    removeEventListener(Event::ENTER_FRAME, bind(this, &MainView::waitForMap));

    nowPage = nextPage = PageManager::home;
    pageContainer->show(nowPage);
    PageManager::cosmos->set_visible(true);
    PageManager::cosmos->set_isScrollerEnabled(true);
    PageManager::cosmos->reset();
    PageManager::home->pageStart();
    GameConfig::gameLogic->tutorialInit = false;
    PageManager::home->ranking->set_visible(true);
}

void MainView::drawTime() {
    // The clock exists only in the debug mode.
    if (debugClock) {
        debugClock->refresh();
    }
}

// Main pages.

void MainView::changePage(const Ref<PageBase>& page) {
    // A copy: the argument may be one of the fields that change below.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Ref<PageBase> target = page;
    pageContainer->settle();
    const Phase phase = pageContainer->get_phase();
    const bool isInLayer = is(target, pageContainer->get_page());
    nextPage = target;
    // Lets `loadNextPage` notice a switch that is requested while a page loads.
    ++pageRequests;
    // Asking for the page that is already shown just loads it again, without closing or opening.
    if (isInLayer && phase == Phase::SHOWN) {
        target->loadPage();
        return;
    }
    // A page that is on its way out is loaded after its `pageEnd`, which would undo the loading.
    if (!isInLayer && !loadNextPage()) {
        return;
    }
    setSceneForNextPage();
    // A layer that is still closing needs nothing more: `onPageClosed` reads `nextPage` when it
    // runs, so the latest request wins.
    if (phase == Phase::SHOWN) {
        pageContainer->close(bind(this, &MainView::onPageClosed));
    } else if (phase == Phase::EMPTY) {
        continueToNextPage();
    }
}

/// Returns false when the page has itself asked for a switch, which then takes the place of this one.
bool MainView::loadNextPage() {
    // If the count is 5 here and `loadPage` calls `changePage`, it is 6 afterwards. The result is
    // then false, and the caller must not continue, because the inner call has already dealt with
    // the newer target.
    const int request = pageRequests;
    pageContainer->addChild(nextPage);
    // Hidden while it loads and while the old page closes; `openNextPage` makes it visible.
    nextPage->set_visible(false);
    nextPage->loadPage();
    return request == pageRequests;
}

void MainView::setSceneForNextPage() {
    const Ref<Cosmos>& cosmos = PageManager::cosmos;
    // Noted only when a switch starts from a shown page. If the target changes while that page is
    // closing, the scene is worked out again from these values and not from what the first request
    // made visible.
    if (pageContainer->get_phase() == Phase::SHOWN) {
        fieldWasVisible = fieldMap->get_visible();
        cosmosWasVisible = cosmos->get_visible();
        hasFlightEnded = false;
    }
    const Ref<InitializeData>& stage = GameConfig::gameLogic->initializeData;
    if (stage && stage->sid > 0) {
        PageManager::basic->set_isEnable(false);
    }
    PageManager::home->ranking->set_visible(false);

    const bool toHome = is(nextPage, PageManager::home);
    // During the switch the backgrounds of both the old and the new page stay up. From Earth to
    // home, for example, the map and the cosmos are both visible until `onPageOpened` hides the
    // map.
    fieldMap->set_visible(fieldWasVisible || is(nextPage, PageManager::earth));
    cosmos->set_visible(cosmosWasVisible || toHome);
    if (toHome) {
        cosmos->reset();
    } else {
        cosmos->set_isScrollerEnabled(false);
    }
    // The return from Earth has two halves: this one as the switch begins, and `returnLocket` once
    // the home page is open.
    if (toHome && is(nowPage, PageManager::earth)) {
        PageManager::zevudize->returnIdling();
    }

    blackBoard->raise();
    if (isBoardClearBehindNextPage()) {
        blackBoard->fadeOut(MAIN_DIM_SECONDS);
    }
}

bool MainView::isBoardClearBehindNextPage() const {
    // These three pages are seen undimmed. The board fades out on the way to them, and
    // `openNextPage` does not dim it again.
    return is(nextPage, PageManager::home) || is(nextPage, PageManager::earth) || is(nextPage, PageManager::ending);
}

void MainView::onPageClosed() {
    pageContainer->dismiss();
    // When the target is the very page that has just closed, `changePage` did not load it, so that
    // is done now. If the loading asks for yet another page, that request has already taken over
    // and nothing is continued here.
    if (!is(nextPage, nowPage) || loadNextPage()) {
        continueToNextPage();
    }
}

void MainView::continueToNextPage() {
    if (!is(nextPage, PageManager::earth)) {
        openNextPage();
    } else if (!is(nowPage, PageManager::ship)) {
        // Arriving from anywhere but the ship involves no flight, so `basic` is enabled at once
        // instead of in `onCloudsGone`.
        whiteBoard->set_visible(false);
        PageManager::cosmos->set_visible(false);
        PageManager::basic->set_isEnable(true);
        openNextPage();
        GameConfig::gameLogic->idlingOff();
    } else if (hasFlightEnded) {
        // From the ship, the page opens only after the flight. If the ship page closes first, this
        // method does nothing and the layer stays empty until `cloudOut` calls it again.
        PageManager::cosmos->set_visible(false);
        openNextPage();
    }
}

void MainView::openNextPage() {
    if (!isBoardClearBehindNextPage()) {
        blackBoard->dim(PAGE_DIM, MAIN_DIM_SECONDS, Ease::CUBIC_OUT);
    }
    nextPage->set_visible(true);
    pageContainer->open(nextPage, bind(this, &MainView::onPageOpened));
}

void MainView::onPageOpened() {
    // `nowPage` still names the page that was left, which is how a return from Earth is
    // recognised. It must not be updated before these checks.
    if (is(nextPage, PageManager::home)) {
        if (is(nowPage, PageManager::earth)) {
            fieldMap->set_visible(false);
            PageManager::zevudize->returnLocket();
        }
        blackBoard->clear();
        PageManager::cosmos->set_isScrollerEnabled(true);
        PageManager::home->setRanking();
    } else if (is(nextPage, PageManager::earth)) {
        blackBoard->clear();
    } else if (is(nextPage, PageManager::myHome)) {
        PageManager::cosmos->set_visible(false);
    }
    nowPage = nextPage;
    nowPage->pageStart();
    PageManager::basic->set_isEnable(true);
}

// Sub pages. The layer, not `nowSubPage`, says which one is open: a main page may overwrite that field.

void MainView::changeSubPage(const Ref<PageSubBase>& page) {
    // A copy: the argument may be one of the fields that change below.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Ref<PageSubBase> target = page;
    // On false the request ends here, before any field has changed; the callback makes the same
    // request again.
    if (!subPageContainer->settle(bind(this, [this, target] { changeSubPage(target); }))) {
        return;
    }
    nextSubPage = target;
    if (is(target, PageManager::subBlank)) {
        subBlackBoard->fadeOut(SUB_DIM_SECONDS);
    }
    if (subPageContainer->get_phase() == Phase::CLOSING) {
        // `onSubPageClosed` opens whatever `nextSubPage` names by then, so a request made during
        // the closing only replaces the target.
        return;
    }
    if (is(subPageContainer->get_page(), PageManager::subBlank)) {
        // The blank page needs no closing, so it is dropped and the next page can open straight
        // away.
        subPageContainer->dismiss();
    }
    if (subPageContainer->get_page()) {
        subPageContainer->close(bind(this, &MainView::onSubPageClosed));
    } else {
        openNextSubPage();
    }
}

void MainView::onSubPageClosed() {
    // Closing to the blank clears the board before the main page starts again, and the old sub page ends after it.
    if (is(nextSubPage, PageManager::subBlank)) {
        subBlackBoard->clear();
        // In a main switch `nowPage` lags behind: once the old page has left the layer, the field
        // still names it, and it must not be started again.
        const bool isMainPageThere = nowPage && is(nowPage, pageContainer->get_page());
        if (isMainPageThere && !is(nowPage, PageManager::home) && !is(nowPage, PageManager::earth)) {
            nowPage->pageStart();
        }
    }
    subPageContainer->dismiss();
    openNextSubPage();
}

void MainView::openNextSubPage() {
    // A board that is already up is left alone, so going from one sub page to another does not dim
    // the screen anew.
    if (!subBlackBoard->get_isUp()) {
        if (is(nextSubPage, PageManager::subBlank) || is(nowPage, PageManager::shop)) {
            subBlackBoard->clear();
        } else {
            subBlackBoard->raise();
            const bool staysClear = is(nextSubPage, PageManager::zevudizeLevelUp);
            // A dim of 0 leaves the view behind clear, though the board is raised as for other
            // pages.
            subBlackBoard->dim(staysClear ? 0 : PAGE_DIM, SUB_DIM_SECONDS, Ease::CUBIC_IN);
        }
    }
    subPageContainer->loadAndOpen(nextSubPage, bind(this, &MainView::onSubPageOpened));
}

void MainView::onSubPageOpened() {
    nowSubPage = nextSubPage;
    nowSubPage->pageStart();
}

// Overlays.

void MainView::overlaySubPage(const Ref<PageSubBase>& page) {
    // A copy is needed because `onOverlayClosed` passes `nextOverlaySubPage` itself, which is
    // assigned below.
    const Ref<PageSubBase> target = page;
    if (!overlaySubPageContainer->settle(bind(this, [this, target] { overlaySubPage(target); }))) {
        return;
    }
    nextOverlaySubPage = target;
    // Nothing is started while an overlay is closing: `onOverlayClosed` finds the page in
    // `nextOverlaySubPage` and opens it.
    const Phase phase = overlaySubPageContainer->get_phase();
    if (phase == Phase::SHOWN) {
        overlaySubPageContainer->dismiss();
        // The field is read again in case the dismissal has changed it; if it is null, `target` is
        // used. The board stays up, as one overlay replaces the other directly.
        const Ref<PageSubBase> replacement = nextOverlaySubPage ? nextOverlaySubPage : target;
        overlaySubPageContainer->loadAndShow(replacement, bind(this, &MainView::onOverlayOpened));
    } else if (phase == Phase::EMPTY) {
        overlayBlackBoard->raise();
        overlayBlackBoard->dim(OVERLAY_DIM, SUB_DIM_SECONDS, Ease::CUBIC_IN);
        overlaySubPageContainer->loadAndOpen(target, bind(this, &MainView::onOverlayOpened));
    }
}

void MainView::closeSubPage(const Ref<PageSubBase>& next) {
    // A copy: the argument may be one of the fields that change below.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const Ref<PageSubBase> target = next;
    if (!overlaySubPageContainer->settle(bind(this, [this, target] { closeSubPage(target); }))) {
        return;
    }
    // Null means that no overlay follows. If the layer is already closing, this only replaces the
    // successor, so null also calls off a page that was waiting.
    nextOverlaySubPage = target;
    if (overlaySubPageContainer->get_phase() == Phase::SHOWN) {
        overlayBlackBoard->fadeOut(SUB_DIM_SECONDS);
        overlaySubPageContainer->close(bind(this, &MainView::onOverlayClosed));
    }
}

void MainView::onOverlayClosed() {
    overlayBlackBoard->clear();
    // The layer has to be empty before the next request, which then raises and dims the board
    // again.
    overlaySubPageContainer->dismiss();
    nowOverlaySubPage = nullptr;
    if (nextOverlaySubPage) {
        overlaySubPage(nextOverlaySubPage);
    }
}

void MainView::onOverlayOpened() {
    // The layer is asked because `nextOverlaySubPage` can be null here, when `target` was opened
    // in its place.
    nowOverlaySubPage = overlaySubPageContainer->get_page().as<PageSubBase>();
    nextOverlaySubPage = nullptr;
    nowOverlaySubPage->pageStart();
}

// The flight to Earth.

void MainView::startAnimation() {
    GameConfig::gameLogic->startEarth = false;
    // Must be cleared before the listener is added. A true left over from an earlier flight would
    // make `waitForMap` go ahead without waiting for the new map.
    PageManager::earth->isSetMap = false;
    fieldMap->set_isIdling(true);
    PageManager::zevudize->startIdling();
    addEventListener(Event::ENTER_FRAME, bind(this, &MainView::waitForMap));
    PageManager::cosmos->startAnimation();
}

void MainView::waitForMap() {
    if (PageManager::earth->isSetMap) {
        // The flag is polled once a frame; removing the listener at the first success makes
        // `startLocket` run once for each wait.
        removeEventListener(Event::ENTER_FRAME, bind(this, &MainView::waitForMap));
        PageManager::zevudize->startLocket();
    }
}

void MainView::cloudOut() {
    if (!is(nextPage, PageManager::earth)) {
        return; // A later switch has called the flight off.
    }
    GameConfig::soundManager->seRequest(SeKind::ShipFlight);
    // Full white covers the change from the cosmos to the Earth page, then fades within a second
    // while the clouds drift apart.
    whiteBoard->set_alpha(1);
    whiteBoard->set_visible(true);
    hasFlightEnded = true;
    // An empty layer means that the ship page has gone and the switch was waiting for the flight.
    // If that page is still closing, `onPageClosed` will find `hasFlightEnded` set and open Earth
    // itself.
    if (pageContainer->get_phase() == Phase::EMPTY) {
        continueToNextPage();
    }
    Tween::parallel({Tween::to(whiteBoard, {{Property::ALPHA, 0}}, 1),
                     driftCloud(cloud01, UPPER_CLOUD_START.x, CLOUD_DRIFT_RIGHT_TO),
                     driftCloud(cloud02, LOWER_CLOUD_START.x, CLOUD_DRIFT_LEFT_TO)})
        ->onComplete(bind(this, &MainView::onCloudsGone))
        ->play();
}

void MainView::onCloudsGone() {
    // Runs when the longest tweens, the two-second drifts, are over. The white board reached zero
    // alpha a second earlier and is only now taken out of view.
    GameConfig::gameLogic->earthOpeningAnimation();
    whiteBoard->set_visible(false);
    cloud01->set_visible(false);
    cloud02->set_visible(false);
    PageManager::basic->set_isEnable(true);
    GameConfig::soundManager->bgmStop();
}

} // namespace game
