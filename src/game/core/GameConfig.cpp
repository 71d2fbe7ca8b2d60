/*
 * Gives the registry its storage and keeps a private copy of the launch settings. `open` resets
 * the plain values and copies the switches but leaves the object handles alone; start-up code
 * fills those later. `close` empties the handles and then the settings, so the settings can be
 * read only between the two calls.
 */
#include "game/core/GameConfig.h"

#include "game/core/Settings.h"

#include <optional>

namespace game {

namespace {

constinit std::optional<Settings> settings;

// The comma fold assigns from left to right, so the order of the arguments is the order of
// release.
template <class... Handles>
void release(Handles&... handles) {
    ((handles = nullptr), ...);
}

} // namespace

// With `constinit` the handles are empty before any dynamic initialiser runs, whatever the order
// of the translation units.
constinit Ref<Stage> GameConfig::stage;
constinit Ref<DebugWindow> GameConfig::debugWindow;
constinit Ref<LocalStore> GameConfig::shared_obj;
constinit Ref<SoundManager> GameConfig::soundManager;
constinit Ref<TextField> GameConfig::testInformation;
constinit Ref<SystemAccount> GameConfig::systemAccount;
constinit Ref<TestCheckID> GameConfig::testCheckId;
constinit Ref<SystemAlert> GameConfig::systemAlert;
constinit Ref<SystemUpdate> GameConfig::systemUpdate;
constinit Ref<SystemMaintenance> GameConfig::systemMaintenance;
constinit Ref<WebView> GameConfig::webView;
constinit Ref<DisplayObject> GameConfig::maskScreen;
constinit Ref<Splash> GameConfig::splash;
constinit Ref<Renderer> GameConfig::renderer;
constinit Ref<GameLogic> GameConfig::gameLogic;
constinit Ref<AssetLoader> GameConfig::assetLoader;
constinit Ref<Transmission> GameConfig::transmission;
constinit Ref<MasterManager> GameConfig::master;
constinit Ref<MainView> GameConfig::mainView;
constinit Ref<UserData> GameConfig::userData;
constinit Ref<MapLoader> GameConfig::mapLoader;
constinit Ref<RouletteEffect> GameConfig::rouletteEffectManager;
constinit Ref<AnimationManager> GameConfig::animationManager;
constinit Ref<Tutorial> GameConfig::tutorial;
constinit Ref<FieldMap> GameConfig::fieldMap;

double GameConfig::lastTouchTime;
bool GameConfig::sleep;
bool GameConfig::sleepRenderer;
double GameConfig::nowTime;
double GameConfig::DISPLAY_SCALE;
int GameConfig::timePitch;
int GameConfig::searchTime;
double GameConfig::enemySpeed;
double GameConfig::playerSpeed;
ClientType GameConfig::CLIENT;
int GameConfig::CLIENT_NUM;
bool GameConfig::debugMode;
bool GameConfig::showDebugWindow;
bool GameConfig::showStats;
bool GameConfig::moveTestMode;
bool GameConfig::viewTestMode;
bool GameConfig::serverTestMode;

void GameConfig::open(const Settings& launchSettings) {
    settings = launchSettings;

    lastTouchTime = 0;
    sleep = false;
    sleepRenderer = false;
    nowTime = 0;
    DISPLAY_SCALE = 1;
    // With 1000 ms to a game second, an `enemySpeed` of 2 makes one enemy hop take 2000 ms, and a
    // `playerSpeed` of 1 makes the player's take 1000 ms.
    timePitch = 1000;
    searchTime = 5;
    enemySpeed = 2;
    playerSpeed = 1;
    // The strictest client, until the real one is known: it is never offered a button that ends the application.
    CLIENT = ClientType::IOS;
    CLIENT_NUM = 0;

    const Switches& switches = launchSettings.switches;
    debugMode = switches.debugMode;
    showDebugWindow = switches.showDebugWindow;
    showStats = switches.showStats;
    moveTestMode = switches.moveTestMode;
    viewTestMode = switches.viewTestMode;
    serverTestMode = switches.serverTestMode;
}

void GameConfig::close() {
    // The three calls together run in exact reverse of the declarations: the view's objects, then
    // those of the first frames, then the native layer with `stage` last. A new handle needs its
    // place here too, or it would survive into the next run.
    release(fieldMap, tutorial, animationManager, rouletteEffectManager, mapLoader, userData, mainView);
    release(master, transmission, assetLoader, gameLogic);
    release(renderer, splash, maskScreen, webView, systemMaintenance, systemUpdate, systemAlert, testCheckId,
            systemAccount, testInformation, soundManager, shared_obj, debugWindow, stage);
    // Goes last, so that a destructor run by the releases above can still read the settings.
    settings.reset();
}

const Settings& GameConfig::get_settings() {
    // Throws `std::bad_optional_access` before `open` and after `close`.
    return settings.value();
}

} // namespace game
