#pragma once

#include "platform/host/Host.h"

namespace platform {

class Painter;
class Picture;
class SilentAudio;

/// Time that passes only when it is told to. It can outlive a host, and be shared with a server.
class VirtualTime : public TimeSource {
public:
    explicit VirtualTime(double epochMs) : start(epochMs) {}

    double now() const override { return start + passed; }
    double uptime() const override { return 100000 + passed; }
    void pass(double milliseconds) { passed += milliseconds; }

private:
    double start;
    double passed = 0;
};

/// A host without a window, driven frame by frame. It touches OpenGL only when a picture is asked for.
class HeadlessHost : public Host {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;

    HeadlessHost(HostSetup hostSetup, VirtualTime& virtualTime, Transport& link, std::uint64_t seed = 1);
    ~HeadlessHost() override;

    /// Lets `milliseconds` pass and runs one frame.
    void step(double milliseconds = FRAME_MS);

    using Host::beginTouch;
    using Host::endTouch;
    using Host::get_keyboardTarget;
    using Host::hover;
    using Host::moveTouch;
    using Host::sendApplicationEvent;

    /// The frame as it would be drawn now.
    const DrawList& drawList() { return buildDrawList({}); }
    /// Draws the frame with the real renderer and reads it back. Like a window, the renderer keeps its canvas from
    /// one picture to the next and paints only what changed, straight onto a surface of its own where it can.
    Picture screenshot();
    /// Whether the last screenshot painted the whole canvas rather than only what had changed.
    bool get_paintedWhole() const;
    /// Draws the frame whole, on a canvas of its own that keeps nothing from earlier frames, and reads it back.
    /// `afresh`, the painter is made anew and keeps no textures either: every picture's pixels are uploaded again.
    Picture paintWhole(bool afresh = false);
    /// Paints at this many pixels a point from now on, as a window of another size would.
    void set_canvasScale(double scale) { canvasScale = scale; }
    /// Drops everything that the graphics processor holds, as a phone may do in the background.
    void loseContext();

    Audio& get_audio() override;
    SilentAudio& get_silentAudio() { return *audio; }
    Transport& get_transport() override { return transport; }
    std::string get_clipboard() override { return clipboard; }
    void set_clipboard(const std::string& text) override { clipboard = text; }
    /// The addresses that a browser would have been given.
    const std::vector<std::string>& get_openedAddresses() const { return addresses; }

private:
    struct Graphics;

    void browse(const std::string& address) override { addresses.push_back(address); }

    std::pair<int, int> canvasSize() const;
    Picture paintWith(Painter& painter);

    VirtualTime& time;
    Transport& transport;
    double canvasScale = 1;
    std::unique_ptr<SilentAudio> audio;
    std::unique_ptr<Graphics> graphics;
    std::string clipboard;
    std::vector<std::string> addresses;
};

} // namespace platform
