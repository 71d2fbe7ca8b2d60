#include "game/core/GameConfig.h"

#include "game/core/Settings.h"

#include <optional>

namespace game {

namespace {

std::optional<Settings> settings;

template <class... Handles>
void release(Handles&... handles) {
    ((handles = nullptr), ...);
}

} // namespace

Ref<Stage> GameConfig::stage;
Ref<DebugWindow> GameConfig::debugWindow;
Ref<LocalStore> GameConfig::shared_obj;
Ref<SoundManager> GameConfig::soundManager;
Ref<TextField> GameConfig::testInformation;
Ref<SystemAccount> GameConfig::systemAccount;
Ref<TestCheckID> GameConfig::testCheckId;
Ref<SystemAlert> GameConfig::systemAlert;
Ref<SystemUpdate> GameConfig::systemUpdate;
Ref<SystemMaintenance> GameConfig::systemMaintenance;
Ref<WebView> GameConfig::webView;
Ref<DisplayObject> GameConfig::maskScreen;
Ref<Splash> GameConfig::splash;
Ref<Renderer> GameConfig::renderer;
Ref<GameLogic> GameConfig::gameLogic;
Ref<AssetLoader> GameConfig::assetLoader;
Ref<Transmission> GameConfig::transmission;
Ref<MasterManager> GameConfig::master;
Ref<MainView> GameConfig::mainView;
Ref<UserData> GameConfig::userData;
Ref<MapLoader> GameConfig::mapLoader;
Ref<RouletteEffect> GameConfig::rouletteEffectManager;
Ref<AnimationManager> GameConfig::animationManager;
Ref<Tutorial> GameConfig::tutorial;
Ref<FieldMap> GameConfig::fieldMap;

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
    release(fieldMap, tutorial, animationManager, rouletteEffectManager, mapLoader, userData, mainView);
    release(master, transmission, assetLoader, gameLogic);
    release(renderer, splash, maskScreen, webView, systemMaintenance, systemUpdate, systemAlert, testCheckId,
            systemAccount, testInformation, soundManager, shared_obj, debugWindow, stage);
    settings.reset();
}

const Settings& GameConfig::get_settings() {
    return settings.value();
}

} // namespace game
