#include "platform/host/HeadlessHost.h"

#include "platform/audio/SilentAudio.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Painter.h"
#include "platform/render/Picture.h"

#include <cmath>

namespace platform {

struct HeadlessHost::Graphics {
    OffscreenContext context;
    Painter painter;
    std::unique_ptr<Painter> whole;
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
    return paintWith(graphics->painter);
}

bool HeadlessHost::get_paintedWhole() const {
    return !graphics || graphics->painter.get_paintedWhole();
}

Picture HeadlessHost::paintWhole() {
    if (!graphics) {
        graphics = std::make_unique<Graphics>();
    }
    if (!graphics->whole) {
        graphics->whole = std::make_unique<Painter>();
    }
    graphics->whole->repaintWhole();
    return paintWith(*graphics->whole);
}

Picture HeadlessHost::paintWith(Painter& painter) {
    const Matrix toCanvas = Matrix::scaling(canvasScale, canvasScale);
    const Rectangle canvas = toCanvas.apply(Rectangle(0, 0, get_screenWidth(), get_screenHeight()));
    painter.paint(buildDrawList(toCanvas), static_cast<int>(std::lround(canvas.width)),
                  static_cast<int>(std::lround(canvas.height)));
    return painter.read();
}

void HeadlessHost::loseContext() {
    graphics.reset();
    contextRestored();
}

Audio& HeadlessHost::get_audio() {
    return *audio;
}

} // namespace platform
