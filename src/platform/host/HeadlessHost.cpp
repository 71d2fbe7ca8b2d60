/*
 * Runs a host on virtual time and paints its frames offscreen when a picture is asked for. A step
 * moves the clock and runs one frame; pictures are painted from a fresh draw list by one of two
 * painters, which share a context and are made on first need.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/audio/SilentAudio.h"
#include "platform/render/OffscreenContext.h"
#include "platform/render/Painter.h"
#include "platform/render/Picture.h"

#include <cmath>

namespace platform {

// The context is declared first, so it is made before the painters and destroyed after them.
struct HeadlessHost::Graphics {
    OffscreenContext context;
    Painter painter;
    std::unique_ptr<Painter> whole;
    /// The size of the surface that the painter paints on, if it has one.
    std::pair<int, int> surface;
};

HeadlessHost::HeadlessHost(HostSetup hostSetup, VirtualTime& virtualTime, Transport& link, std::uint64_t seed)
    : Host(std::move(hostSetup), virtualTime, seed), time(virtualTime), transport(link),
      audio(std::make_unique<SilentAudio>()) {}

// Defined here, where the types behind the unique pointers are complete.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::step(double milliseconds) {
    // The clock moves first, so the frame already sees the new time.
    time.pass(milliseconds);
    runFrame(milliseconds / 1000);
}

Picture HeadlessHost::screenshot() {
    if (!graphics) {
        graphics = std::make_unique<Graphics>();
    }
    // As the window does, it paints straight onto a surface of the canvas's size, where the driver can.
    const std::pair<int, int> size = canvasSize();
    // The size is recorded only when the surface was made. After a failure it still differs from
    // the canvas's, so this picture is not painted on the surface and the next call tries again.
    if (graphics->surface != size && graphics->painter.get_canPaintOnWindow() &&
        graphics->context.drawOn(size.first, size.second)) {
        graphics->surface = size;
    }
    graphics->painter.paintOnWindow(graphics->surface == size);
    return paintWith(graphics->painter);
}

bool HeadlessHost::get_paintedWhole() const {
    return !graphics || graphics->painter.get_paintedWhole();
}

Picture HeadlessHost::paintWhole(bool afresh) {
    if (!graphics) {
        graphics = std::make_unique<Graphics>();
    }
    if (afresh || !graphics->whole) {
        // The old painter is destroyed before its successor is built, so the two never exist
        // together.
        graphics->whole.reset();
        graphics->whole = std::make_unique<Painter>();
    }
    graphics->whole->repaintWhole();
    return paintWith(*graphics->whole);
}

std::pair<int, int> HeadlessHost::canvasSize() const {
    const Rectangle canvas =
        Matrix::scaling(canvasScale, canvasScale).apply(Rectangle(0, 0, get_screenWidth(), get_screenHeight()));
    return {static_cast<int>(std::lround(canvas.width)), static_cast<int>(std::lround(canvas.height))};
}

Picture HeadlessHost::paintWith(Painter& painter) {
    // At 720 x 1280 and scale 0.33 the canvas is 237.6 x 422.4, rounded to 238 x 422, so the sides
    // are scaled by 238/720 and 422/1280.
    const auto [width, height] = canvasSize();
    // As the window does, each side is scaled to the canvas's whole pixels.
    const Matrix toCanvas = Matrix::scaling(static_cast<double>(width) / get_screenWidth(),
                                            static_cast<double>(height) / get_screenHeight());
    painter.paint(buildDrawList(toCanvas), width, height);
    return painter.read();
}

void HeadlessHost::loseContext() {
    // Context and painters go before the application is told; the next picture makes them anew.
    graphics.reset();
    contextRestored();
}

Audio& HeadlessHost::get_audio() {
    return *audio;
}

} // namespace platform
