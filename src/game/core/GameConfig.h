#pragma once

#include "game/Prelude.h"
#include "game/common/ClientType.h"

#include <cstdint>

namespace platform {
class LocalStore;
class Renderer;
class Stage;
} // namespace platform

namespace game {

class AnimationManager;
class AssetLoader;
class DebugWindow;
class FieldMap;
class GameLogic;
class MainView;
class MapLoader;
class MasterManager;
class RouletteEffect;
class SoundManager;
class Splash;
class SystemAccount;
class SystemAlert;
class SystemMaintenance;
class SystemUpdate;
class TestCheckID;
class Transmission;
class Tutorial;
class UserData;
class WebView;
struct Settings;

/// The game's registry: the one object of each kind, which stays empty until start-up has built it, and the values
/// that all screens share.
class GameConfig {
public:
    GameConfig() = delete;

    /// Gives every value its default and takes over the settings.
    static void open(const Settings& launchSettings);
    /// Lets go of every object.
    static void close();
    static const Settings& get_settings();

    static constexpr std::string_view VER = "1.0.4";

    static constexpr double stageWidth = 720;
    static constexpr double stageHeight = 1280;
    static constexpr double headerHeight = 186;
    /// The splash counts up to `loadingMax`; the steps that follow the textures count on from `imageLoading`.
    static constexpr int loadingMax = 50;
    static constexpr int imageLoading = 36;
    /// Milliseconds without a touch until the game falls asleep.
    static constexpr double sleepTime = 300000;

    static constexpr int TOOL_BARRIER = 40001;
    /// The two stamina drinks; A is sold once a day.
    static constexpr int TOOL_KAIHUKUA = 40002;
    static constexpr int TOOL_KAIHUKUB = 40003;
    static constexpr int TOOL_WARP = 40004;
    /// Delivery from Earth to the item box.
    static constexpr int TOOL_TAKUHAI = 40005;
    /// The rucksack expansions.
    static constexpr int TOOL_TRUNKITEM = 40006;
    static constexpr int TOOL_TRUNKCARD = 40007;

    static constexpr std::uint32_t COLOR_DEFAULT = 0xF0FFFF;
    static constexpr std::uint32_t COLOR_HIDDEN = 0x256490;
    static constexpr std::uint32_t COLOR_BLUE = 0x00DFFF;
    static constexpr std::uint32_t COLOR_GREEN = 0x18FF00;
    static constexpr std::uint32_t COLOR_RED = 0xE60012;

    // The native layer, and what is there before the renderer starts.
    static Ref<Stage> stage;
    static Ref<DebugWindow> debugWindow;
    static Ref<LocalStore> shared_obj;
    static Ref<SoundManager> soundManager;
    static Ref<TextField> testInformation;
    static Ref<SystemAccount> systemAccount;
    static Ref<TestCheckID> testCheckId;
    static Ref<SystemAlert> systemAlert;
    static Ref<SystemUpdate> systemUpdate;
    static Ref<SystemMaintenance> systemMaintenance;
    static Ref<WebView> webView;
    static Ref<DisplayObject> maskScreen;
    static Ref<Splash> splash;
    static Ref<Renderer> renderer;

    // Built during the first frames.
    static Ref<GameLogic> gameLogic;
    static Ref<AssetLoader> assetLoader;
    static Ref<Transmission> transmission;
    static Ref<MasterManager> master;

    // Built with the view.
    static Ref<MainView> mainView;
    static Ref<UserData> userData;
    static Ref<MapLoader> mapLoader;
    static Ref<RouletteEffect> rouletteEffectManager;
    static Ref<AnimationManager> animationManager;
    static Ref<Tutorial> tutorial;
    static Ref<FieldMap> fieldMap;

    /// The wall clock at the latest touch.
    static double lastTouchTime;
    static bool sleep;
    /// The renderer is stopped, for whatever reason.
    static bool sleepRenderer;
    /// The estimated server clock, in milliseconds.
    static double nowTime;
    /// 1 selects the double-resolution atlases; any other value is the scale of the standard ones.
    static double DISPLAY_SCALE;

    /// Milliseconds to a game second. A search, and one hop of an enemy or the player, are counted in game seconds.
    static int timePitch;
    static int searchTime;
    static double enemySpeed;
    static double playerSpeed;

    static ClientType CLIENT;
    static int CLIENT_NUM;

    static bool debugMode;
    static bool showDebugWindow;
    static bool showStats;
    static bool moveTestMode;
    static bool viewTestMode;
    static bool serverTestMode;
};

} // namespace game
