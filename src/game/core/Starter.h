#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

namespace game {

class ServiceResult;
class SystemBackContainer;

/// The entry, on the native layer: it builds the system screens, starts the renderer, and answers the application's
/// own events.
class Starter : public Sprite {
public:
    /// How the log's entry for an uncaught error begins.
    static constexpr std::string_view UNCAUGHT_ERROR = "Uncaught error: ";

    static void main();

    /// Each server has a local store of its own, since an account exists on one of them only.
    static std::string_view storeName(bool testServer) { return testServer ? "orvelDataTest" : "orvelData"; }
    /// The largest rectangle of the stage's shape, centred on a screen of that size.
    static Rectangle letterbox(int width, int height);

    /// Sends the login with the stored guid. `onLoggedIn` follows an accepted one; a refusal opens an alert.
    static void login(const Callback<>& onLoggedIn);

    /// Logs in again, after an account handover, and reloads the player's state behind a new splash.
    void reStart();
    /// Wakes the game from its idle sleep.
    void mouseDown();

private:
    void init();
    void listenToApplication();
    void buildSystemScreens();
    void next();
    void startRenderer();
    void onContextCreated();
    void taphandler(TouchEvent& event);

    void activate();
    void deactivate();
    void exitHandler();
    void onKeyDown();
    void onUncaughtError(const std::string& message);

    int screenWidth = 0;
    int screenHeight = 0;
    Ref<SystemBackContainer> systemBack;
};

} // namespace game
