/*
 * Steps a clip through its frames by elapsed time and draws the one it stands on. `play` puts the
 * playhead on the display clock, and `advance` then turns seconds into frame steps and reports
 * whether the clip still plays. Measuring and drawing both ask the shared data for the current
 * frame, so they agree on its place.
 */
#include "platform/clip/Clip.h"

#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"

#include <algorithm>

namespace platform {

/// What the clock holds in place of the clip, so that one that loops can still be let go.
class Clip::Playhead final : public Object, public Animated {
public:
    explicit Playhead(Clip* owner) : clip(owner) {}
    bool advance(double seconds) override { return clip && clip->advance(seconds); }

private:
    Weak<Clip> clip;
};

Clip::Clip(const Ref<ClipData>& animation)
    : data(animation), playhead(make<Playhead>(this)), range{1, animation->get_totalFrames()} {
    set_touchable(false);
}

ClipSequence Clip::setSequence(std::string_view name, bool play) {
    // An unknown name throws here, before the range or the position has changed.
    range = data->getSequence(name);
    if (play) {
        gotoAndPlay(range.startFrame);
    } else {
        gotoAndStop(range.startFrame);
    }
    return range;
}

void Clip::play() {
    if (ended) {
        gotoAndStop(range.startFrame);
    }
    playing = true;
    Loop::displayClock().add(playhead.get());
}

void Clip::gotoAndStop(int frame) {
    currentFrame = std::clamp(frame, 1, get_totalFrames());
    sinceFrame = 0;
    playing = false;
    ended = false;
}

void Clip::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    play();
}

// Time left over after a step is carried to the next call: at 24 frames a second, 0.1 seconds
// makes two steps and leaves about 0.017.
bool Clip::advance(double seconds) {
    const double frameLength = 1 / data->get_frameRate();
    sinceFrame += playing ? seconds : 0;
    while (playing && sinceFrame >= frameLength) {
        sinceFrame -= frameLength;
        if (currentFrame < range.endFrame) {
            ++currentFrame;
            continue;
        }
        currentFrame = looping ? range.startFrame : currentFrame;
        playing = looping;
        ended = !looping;
        // The state is settled before the event goes out, so a listener may call `play` or
        // `gotoAndStop`, and the loop goes on from what that set.
        dispatchEvent(SEQUENCE_END);
    }
    return playing;
}

void Clip::dispose() {
    stop();
    shown = nullptr;
    DisplayObject::dispose();
}

std::optional<Rectangle> Clip::measure(const Matrix& matrix) const {
    const ClipData::Frame frame = data->getFrame(currentFrame);
    return frame.texture ? std::optional(matrix.apply(frame.place)) : std::nullopt;
}

void Clip::draw(DrawList& list, const DrawState& state) {
    const ClipData::Frame frame = data->getFrame(currentFrame);
    shown = frame.texture;
    if (frame.texture) {
        const QuadCorners quad = makeQuad(frame.place, {0, 0, 1, 1});
        list.add(frame.texture->get_buffer(), {&quad, 1}, state);
    }
}

} // namespace platform
