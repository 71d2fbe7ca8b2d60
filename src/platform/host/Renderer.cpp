/*
 * Drives a stage frame by frame and maps it onto a rectangle of the screen. The stage exists from
 * construction, but its root is built on a later turn of the loop, and frames run only between
 * `start` and `stop`. Disposal is final, since `start` then leaves `running` false.
 */
#include "platform/host/Renderer.h"

#include "platform/base/Text.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/host/Host.h"

#include <cmath>

namespace platform {

class Renderer::Statistics : public TextField {
public:
    explicit Statistics(double scale) : TextField(Host::current().deviceFont(), 10 * scale) {
        set_background(0x000000);
        set_touchable(false);
    }

    void count(double seconds, int drawCalls) {
        ++frames;
        counted += seconds;
        // The rate is averaged over at least half a second: 30 frames in 0.5 seconds show 60. The
        // draw calls are those of the latest frame alone.
        if (counted >= 0.5) {
            set_text("FPS " + text::fromNumber(std::round(frames / counted)) + "\nDRAW " + std::to_string(drawCalls));
            frames = 0;
            counted = 0;
        }
    }

private:
    int frames = 0;
    double counted = 0;
};

Renderer::Renderer(double stageWidth, double stageHeight, const Rectangle& screenArea,
                   const Callback<Ref<DisplayObject>()>& makeRoot)
    : stage(make<Stage>(stageWidth, stageHeight)), viewPort(screenArea) {
    Host::current().renderer = this;
    Loop::post(bind(this, [this, makeRoot] {
        // `dispose` may have run before this turn came. Index 0 puts the root beneath statistics
        // that were added earlier.
        if (!disposed) {
            stage->addChildAt(makeRoot(), 0);
            dispatchEvent(CONTEXT_CREATED);
        }
    }));
}

Stage* Renderer::get_stage() const {
    return stage;
}

double Renderer::get_contentScaleFactor() const {
    return viewPort.width / stage->get_stageWidth();
}

Matrix Renderer::get_transform() const {
    // Scaling comes first, so the offset is in screen pixels: at scale 2 and offset 10, x = 100
    // lands on 210.
    return Matrix::scaling(get_contentScaleFactor(), viewPort.height / stage->get_stageHeight())
        .then(Matrix::translation(viewPort.x, viewPort.y));
}

void Renderer::stop() {
    if (std::exchange(running, false)) {
        stage->cancelTouches();
        stage->hover(std::nullopt);
    }
}

void Renderer::showStats(double scale) {
    stage->removeChild(statistics);
    statistics = make<Statistics>(scale);
    stage->addChild(statistics);
}

void Renderer::dispose() {
    stop();
    disposed = true;
    stage->removeChildren();
    removeEventListeners();
}

void Renderer::advance(double seconds, int drawCalls) {
    if (!running) {
        return;
    }
    // The clock moves first, so that code run by `enterFrame` reads this frame's time.
    Loop::displayClock().advance(seconds);
    stage->enterFrame();
    if (statistics) {
        statistics->count(seconds, drawCalls);
        // Placed after counting, as new text can change the height.
        statistics->set_y(stage->get_stageHeight() - statistics->get_height());
    }
}

} // namespace platform
