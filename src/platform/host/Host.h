#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Geometry.h"
#include "platform/base/Loop.h"
#include "platform/host/Keyboard.h"

#include <filesystem>

namespace platform {

class Audio;
class DisplayObject;
class DrawList;
class Font;
class PixelBuffer;
class Renderer;
class Stage;
class Transport;

enum class Device { DESKTOP, ANDROID, IOS };

/// What a host tells the application about its surroundings.
struct HostSetup {
    std::filesystem::path resourceFolder;
    std::filesystem::path dataFolder;
    Device device = Device::DESKTOP;
    int screenWidth = 720;
    int screenHeight = 1280;
};

/// The application's surroundings: the loop, the screen with its two layers, input, files, sound and the network.
/// There is one at a time: a window, or a headless one on virtual time.
class Host {
public:
    /// The events of `get_application`. `ACTIVATE` also comes once right after the launch.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";
    static constexpr std::string_view EXITING = "exiting";
    static constexpr std::string_view BACK_KEY = "backKey";

    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& current();

    EventDispatcher& get_application() const { return *application; }
    Device get_device() const { return setup.device; }
    int get_screenWidth() const { return setup.screenWidth; }
    int get_screenHeight() const { return setup.screenHeight; }
    /// The layer above the renderer's, in screen pixels. It is touched first, and never stops.
    const Ref<Stage>& get_nativeStage() const { return nativeStage; }
    /// Null until the application has made one.
    const Ref<Renderer>& get_renderer() const { return renderer; }

    std::filesystem::path resourcePath(std::string_view name) const { return setup.resourceFolder / name; }
    /// Throws, naming the file, when it cannot be read.
    Bytes readResource(std::string_view name) const;
    const std::filesystem::path& get_dataFolder() const { return setup.dataFolder; }
    /// The first of the comma-separated faces that ships with the application, else its default face.
    Ref<Font> deviceFont(std::string_view faces = {});

    virtual Audio& get_audio() = 0;
    virtual Transport& get_transport() = 0;
    virtual std::string get_clipboard() = 0;
    virtual void set_clipboard(const std::string& text) = 0;
    /// Opens an http or https address in the system's browser; any other is refused.
    bool openAddress(const std::string& address);

    /// Ends the application after this turn; `EXITING` is sent first.
    void exit() { exitRequested = true; }
    bool get_hasExited() const { return exited; }

    /// Hands the keyboard to `target`, which is `object`, until a touch begins elsewhere or it leaves the screen.
    void setFocus(DisplayObject* object, KeyboardTarget* target, bool typing);
    void clearFocus();
    /// Sends pixels to the graphics processor now rather than when they are first drawn.
    virtual void upload(PixelBuffer& /*buffer*/) {}

protected:
    Host(HostSetup hostSetup, const TimeSource& time, std::uint64_t seed);

    /// One frame: deferred calls, both clocks, and the destruction of what was let go.
    void runFrame(double seconds);
    /// Which layers a draw list holds.
    enum class Layers { BOTH, RENDERER, NATIVE };

    /// Both layers as quads, or one; `toTarget` leads from the screen to the target's pixels.
    const DrawList& buildDrawList(const Matrix& toTarget, Layers layers = Layers::BOTH);
    void sendApplicationEvent(std::string_view type);
    void contextRestored();

    /// Input, in screen pixels.
    void beginTouch(int id, Point point);
    void moveTouch(int id, Point point);
    void endTouch(int id, Point point);
    void hover(std::optional<Point> point);
    /// Null while nothing has the keyboard.
    KeyboardTarget* get_keyboardTarget() const;

    virtual void browse(const std::string& address) = 0;
    /// Text is now being typed in that rectangle of the screen, or no longer (null).
    virtual void onTypingChanged(const Rectangle* /*area*/) {}

private:
    friend class Renderer;

    Stage* runningStage() const;
    Point toStage(Point point) const;
    Rectangle screenBounds(const DisplayObject& object) const;

    static inline Host* active = nullptr;
    HostSetup setup;
    Loop loop;
    Ref<EventDispatcher> application;
    Ref<Stage> nativeStage;
    Ref<Renderer> renderer;
    std::vector<std::pair<std::filesystem::path, Ref<Font>>> fonts;
    Weak<DisplayObject> focus;
    KeyboardTarget* keyboardTarget = nullptr;
    std::unique_ptr<DrawList> drawList;
    bool exitRequested = false;
    bool exited = false;
};

} // namespace platform
