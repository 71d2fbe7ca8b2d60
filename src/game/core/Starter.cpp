/*
 * Brings the game up on the native stage and then reacts to what the application reports. `main`
 * leads to `init`, which fills `GameConfig` with the store, the sound and the system screens
 * before it listens to the application. `next` then makes the splash and starts the renderer, at
 * once or, in the view test mode, through the callback given to `TestCheckID`. From then on the
 * renderer is stopped and started as the application leaves and returns, and a touch on the mask
 * ends an idle sleep. `exitHandler` takes things down in a fixed order.
 */
#include "game/core/Starter.h"

#include "game/asset/AssetLoader.h"
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/core/GameMain.h"
#include "game/core/SoundManager.h"
#include "game/core/TestInformation.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/systemui/DebugWindow.h"
#include "game/view/systemui/Splash.h"
#include "game/view/systemui/SystemAccount.h"
#include "game/view/systemui/SystemAlert.h"
#include "game/view/systemui/SystemBackContainer.h"
#include "game/view/systemui/SystemMaintenance.h"
#include "game/view/systemui/SystemUpdate.h"
#include "game/view/systemui/TestCheckID.h"
#include "game/view/systemui/WebView.h"
#include "game/view/ui/MainView.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"
#include "platform/host/Renderer.h"
#include "platform/store/LocalStore.h"

namespace game {

namespace {

constexpr int STAGE_WIDTH = static_cast<int>(GameConfig::stageWidth);
constexpr int STAGE_HEIGHT = static_cast<int>(GameConfig::stageHeight);

} // namespace

void Starter::main() {
    const auto starter = make<Starter>();
    Host::current().get_nativeStage()->addChild(starter);
    starter->init();
}

void Starter::init() {
    Host& host = Host::current();
    screenWidth = host.get_screenWidth();
    screenHeight = host.get_screenHeight();
    GameConfig::stage = host.get_nativeStage();

    GameConfig::debugWindow = make<DebugWindow>(screenWidth, screenHeight);
    if (GameConfig::showDebugWindow) {
        addChild(GameConfig::debugWindow);
    }
    // The store comes before the sound manager, whose `setVolumeControl` reads the levels from it.
    GameConfig::shared_obj = make<LocalStore>(host.get_dataFolder(), storeName(GameConfig::serverTestMode));
    GameConfig::soundManager = make<SoundManager>();
    GameConfig::soundManager->setVolumeControl();
    // Has to precede `buildSystemScreens`, which scales and aligns the line in the view test mode.
    TestInformation::create();

    buildSystemScreens();
    listenToApplication();
    if (!GameConfig::viewTestMode) {
        next();
    }
}

void Starter::buildSystemScreens() {
    GameConfig::systemAccount = make<SystemAccount>(this, screenWidth, screenHeight, bind(this, &Starter::reStart));
    if (GameConfig::viewTestMode) {
        GameConfig::testCheckId = make<TestCheckID>(this, screenWidth, screenHeight, bind(this, &Starter::next));
        GameConfig::testInformation->set_scale(GameConfig::testCheckId->get_scaleX());
        TestInformation::align();
        GameConfig::stage->addChild(GameConfig::testInformation);
    }
    // The alert, update and maintenance screens are all built on its container, so it must exist
    // first.
    systemBack = make<SystemBackContainer>(this, screenWidth, screenHeight);
    GameConfig::systemAlert = make<SystemAlert>(systemBack->container);
    GameConfig::systemUpdate = make<SystemUpdate>(systemBack->container);
    GameConfig::systemMaintenance = make<SystemMaintenance>(systemBack->container);
    GameConfig::webView = make<WebView>(this, screenWidth, screenHeight);
}

void Starter::listenToApplication() {
    EventDispatcher& application = Host::current().get_application();
    application.addEventListener(Host::ACTIVATE, bind(this, &Starter::activate));
    application.addEventListener(Host::DEACTIVATE, bind(this, &Starter::deactivate));
    application.addEventListener(Host::BACK_KEY, bind(this, &Starter::onKeyDown));
    application.addEventListener(Host::EXITING, bind(this, &Starter::exitHandler));
    // Set after the system screens are built, since the handler shows its message in
    // `systemAlert`.
    Loop::set_errorHandler(bind(this, &Starter::onUncaughtError));
}

void Starter::next() {
    GameConfig::maskScreen = make<Quad>(screenWidth, screenHeight, 0x000000);
    GameConfig::maskScreen->set_alpha(0.8);
    GameConfig::maskScreen->addEventListener(TouchEvent::TOUCH, bind(this, &Starter::taphandler));

    GameConfig::splash = make<Splash>(this, screenWidth, screenHeight);
    // Added after the splash is made, so that a system screen can appear above it; the debug
    // window is added again to follow in turn.
    addChild(systemBack);
    if (GameConfig::showDebugWindow) {
        addChild(GameConfig::debugWindow);
    }
    if (GameConfig::viewTestMode) {
        GameConfig::stage->addChild(GameConfig::testInformation);
    }
    startRenderer();
}

void Starter::startRenderer() {
    const auto renderer = make<Renderer>(STAGE_WIDTH, STAGE_HEIGHT, letterbox(screenWidth, screenHeight),
                                         bind(this, []() -> Ref<DisplayObject> { return make<GameMain>(); }));
    GameConfig::renderer = renderer;
    if (GameConfig::viewTestMode && GameConfig::showStats) {
        renderer->showStats(2);
    }
    TestInformation::append("SCALE:" + text::fromNumber(renderer->get_contentScaleFactor()));
    // The listener is in place before `start`, so that the first context is not missed.
    renderer->addEventListener(Renderer::CONTEXT_CREATED, bind(this, &Starter::onContextCreated));
    renderer->start();
}

Rectangle Starter::letterbox(int width, int height) {
    // Each side is the smaller of the screen's own and the one that the other side allows at the
    // stage's shape. With a stage twice as high as wide, a 1000 by 1600 screen gives a width of
    // 800 and a height of 1600, with 100 left free on either side. Multiplying before dividing
    // keeps the integer division from losing the ratio.
    const int shownWidth = std::min(width, height * STAGE_WIDTH / STAGE_HEIGHT);
    const int shownHeight = std::min(height, width * STAGE_HEIGHT / STAGE_WIDTH);
    const int left = (width - shownWidth) / 2;
    const int top = (height - shownHeight) / 2;
    return Rectangle(left, top, shownWidth, shownHeight);
}

void Starter::onContextCreated() {
    GameConfig::stage->addChild(GameConfig::maskScreen);
    // A context that comes back during sleep must leave the mask up: only a touch on it wakes the game.
    GameConfig::maskScreen->set_visible(GameConfig::sleep);
}

void Starter::login(const Callback<>& onLoggedIn) {
    // Captured by value, because the answer can arrive after the caller's reference has gone.
    const auto onLoginResult = [onLoggedIn](const ServiceResult& answer) {
        SystemAccount::settleHandover(answer.succeeded());
        if (answer.succeeded()) {
            // Set ahead of `onLoggedIn`, which may go straight on to a further request, as
            // `GameMain::dbInit` does.
            GameConfig::transmission->setGuid(answer["guid"], answer["token"]);
            onLoggedIn();
        } else {
            GameConfig::gameLogic->alert("ログインに失敗しました。", answer["error"]);
        }
        return true;
    };
    GameConfig::transmission->login(GameConfig::shared_obj->get("guid"), GameConfig::CLIENT_NUM,
                                    unowned(onLoginResult));
}

void Starter::reStart() {
    GameConfig::mainView->reset();
    GameConfig::splash = make<Splash>(this, screenWidth, screenHeight);
    // Put at the index of `systemBack`, which moves up by one, so the system screens stay above
    // the new splash.
    addChildAt(GameConfig::splash, getChildIndex(systemBack));
    // Goes on to `MainView::start` rather than `GameMain::dbInit`: the start-up steps are not run
    // again.
    login(bind(GameConfig::mainView, &MainView::start));
}

void Starter::taphandler(TouchEvent& event) {
    if (event.getTouch(GameConfig::maskScreen, TouchPhase::BEGAN) != nullptr) {
        mouseDown();
    }
}

void Starter::mouseDown() {
    if (GameConfig::sleep) {
        GameConfig::renderer->start();
        GameConfig::sleepRenderer = false;
        GameConfig::soundManager->sleep(false);
        GameConfig::sleep = false;
        GameConfig::maskScreen->set_visible(false);
    }
    GameConfig::lastTouchTime = Loop::now();
}

void Starter::activate() {
    GameConfig::soundManager->bgmRePlay();
    // The application may become active before `next` has made a renderer.
    if (GameConfig::renderer) {
        GameConfig::renderer->start();
        GameConfig::sleep = false;
        GameConfig::sleepRenderer = false;
        GameConfig::lastTouchTime = Loop::now();
    }
}

void Starter::deactivate() {
    GameConfig::soundManager->seStop();
    // The position noted here is where `activate` takes the music up again.
    GameConfig::soundManager->bgmPause();
    // Loading needs the renderer's frames, and goes on in the background.
    if (GameConfig::splash && GameConfig::splash->isLoadingEnd && GameConfig::renderer) {
        GameConfig::renderer->stop();
        GameConfig::sleepRenderer = true;
    }
}

void Starter::exitHandler() {
    // The mask, the renderer and the splash are checked because the application can exit before
    // `next` has run; the system screens are not, as `init` builds them before it listens for the
    // exit.
    if (GameConfig::maskScreen) {
        GameConfig::maskScreen->removeEventListeners();
    }
    if (GameConfig::renderer) {
        GameConfig::renderer->stop();
        if (GameConfig::assetLoader) {
            // The loader is disposed of while the renderer still exists.
            GameConfig::assetLoader->dispose();
        }
        GameConfig::renderer->dispose();
    }
    // Without a root view the closing splash has nobody to let in, and starts nothing that would need the atlases.
    GameConfig::mainView = nullptr;
    if (GameConfig::splash) {
        GameConfig::splash->close();
    }
    GameConfig::systemAccount->dispose();
    GameConfig::systemAlert->dispose();
    GameConfig::systemUpdate->dispose();
    GameConfig::systemMaintenance->dispose();
    GameConfig::shared_obj->close();
}

void Starter::onKeyDown() {
    GameConfig::systemAlert->closeConfirm();
}

void Starter::onUncaughtError(const std::string& message) {
    Log::error(std::string(UNCAUGHT_ERROR) + message);
    GameConfig::systemAlert->setAlert(message, false, true);
}

} // namespace game
