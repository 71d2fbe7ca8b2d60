#pragma once

#include "platform/base/Loop.h"
#include "platform/clip/ClipData.h"
#include "platform/display/DisplayObject.h"

namespace platform {

/// Plays an animation on the renderer's clock, also while hidden or off the stage. A new clip rests on frame 1,
/// loops, and is untouchable; it is as large as what its present frame shows.
/// It sends `SEQUENCE_END` each time it reaches the end of its sequence (or of the animation), looping or not.
class Clip : public DisplayObject {
public:
    static constexpr std::string_view SEQUENCE_END = "sequenceEnd";

    explicit Clip(const Ref<ClipData>& animation);

    /// Keeps the clip within a named sequence, goes to its start, and plays or stops there.
    ClipSequence setSequence(std::string_view name, bool play = true);
    /// Plays on from the present frame, or from the sequence's start when it has already played to its end.
    void play();
    void stop() { playing = false; }
    /// Frames count from 1 over the whole animation, whatever the sequence, and are held within it.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);

    int get_currentFrame() const { return currentFrame; }
    int get_totalFrames() const { return data->get_totalFrames(); }
    bool get_isPlaying() const { return playing; }
    bool get_loop() const { return looping; }
    void set_loop(bool value) { looping = value; }

    void dispose() override;
    std::optional<Rectangle> measure(const Matrix& matrix) const override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    class Playhead;

    bool advance(double seconds);

    Ref<ClipData> data;
    /// The texture of the frame last drawn, held so that the frame is uploaded once however long it shows.
    Ref<Texture> shown;
    Ref<Playhead> playhead;
    ClipSequence range;
    int currentFrame = 1;
    double sinceFrame = 0;
    bool playing = false;
    bool looping = true;
    bool ended = false;
};

} // namespace platform
