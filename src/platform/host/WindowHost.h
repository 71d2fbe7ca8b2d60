#pragma once

#include "platform/host/Host.h"

#include <string>
#include <string_view>

union SDL_Event;

namespace platform {

class Window;

/// A host in a resizable desktop window, which shows the fixed screen letterboxed. The mouse is a finger, a drag with
/// Ctrl adds a second one opposite it, Escape is the back key, and minimising deactivates.
class WindowHost : public Host {
public:
    /// Throws, with one line for the player, when there is no display or no OpenGL ES. `icon` names a PNG file among
    /// the resources; without one the window has the desktop's icon.
    WindowHost(HostSetup hostSetup, const std::string& title, std::string_view icon = {});
    ~WindowHost() override;

    /// Runs the loop until the application exits or the window is closed.
    void run();
    /// Paints and shows the whole window the next time it is drawn, rather than only what changed on it.
    void repaintWhole();

    /// The user's own folder for an application's data.
    static std::filesystem::path userDataFolder(const std::string& application);

    Audio& get_audio() override;
    Transport& get_transport() override;
    std::string get_clipboard() override;
    void set_clipboard(const std::string& text) override;
    void upload(PixelBuffer& buffer) override;

private:
    void browse(const std::string& address) override;
    void onTypingChanged(const Rectangle* area) override;

    void waitUntil(double time);
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKeyboard(const SDL_Event& event);
    Point toScreen(Point inWindow) const;
    bool isResting() const;
    void draw();
    void returnFreedMemory(double now);

    std::unique_ptr<Window> window;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Transport> transport;
    /// Where the mouse is on the screen, while it is over the window.
    std::optional<Point> pointer;
    bool mouseDown = false;
    bool secondFingerDown = false;
    bool activated = true;
    /// Of what the window shows; none when it must be painted again.
    std::optional<size_t> shownDigest;
    /// While the renderer is stopped, when the picture may be painted again unless input comes first.
    double nextRest = 0;
    bool inputSincePaint = false;
    /// When the heap's freed pages are next given back to the system.
    double nextReturn = 0;
};

} // namespace platform
