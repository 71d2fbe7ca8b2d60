#include "platform/host/HeadlessHost.h"

#include "platform/audio/SilentAudio.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Painter.h"

namespace platform {

struct HeadlessHost::Graphics {
    OffscreenContext context;
    Painter painter;
};

HeadlessHost::HeadlessHost(HostSetup hostSetup, VirtualTime& virtualTime, Transport& link, std::uint64_t seed)
    : Host(std::move(hostSetup), virtualTime, seed), time(virtualTime), transport(link),
      audio(std::make_unique<SilentAudio>()) {}

HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::step(double milliseconds) {
    time.pass(milliseconds);
    runFrame(milliseconds / 1000);
}

Picture HeadlessHost::screenshot() {
    if (!graphics) {
        graphics = std::make_unique<Graphics>();
    }
    graphics->painter.paint(drawList(), get_screenWidth(), get_screenHeight());
    return graphics->painter.read();
}

void HeadlessHost::loseContext() {
    graphics.reset();
    contextRestored();
}

Audio& HeadlessHost::get_audio() {
    return *audio;
}

} // namespace platform
