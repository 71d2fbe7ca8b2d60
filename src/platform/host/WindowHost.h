#pragma once

#include "platform/host/Host.h"

namespace platform {

/// A host in a resizable desktop window, which shows the fixed screen letterboxed. The mouse is a finger, a drag with
/// Ctrl adds a second one opposite it, Escape is the back key, and minimising deactivates.
class WindowHost : public Host {
public:
    /// Throws, with one line for the player, when there is no display or no OpenGL ES.
    WindowHost(HostSetup hostSetup, const std::string& title);
    ~WindowHost() override;

    /// Runs the loop until the application exits or the window is closed.
    void run();

    /// The user's own folder for an application's data.
    static std::filesystem::path userDataFolder(const std::string& application);

    Audio& get_audio() override;
    Transport& get_transport() override;
    std::string get_clipboard() override;
    void set_clipboard(const std::string& text) override;
    void upload(PixelBuffer& buffer) override;

private:
    class Window;

    void browse(const std::string& address) override;
    void onTypingChanged(const Rectangle* area) override;

    std::unique_ptr<Window> window;
};

} // namespace platform
