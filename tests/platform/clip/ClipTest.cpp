/*
 * Plays a small vector animation on a test stage and checks what is drawn, how large it is and
 * when the end of a sequence is reported. The fixture converts the animation text to data and
 * places the clip in a callback, which has run only after the first step of the host, so each test
 * starts with a clip on the stage.
 */
#include "platform/clip/Clip.h"
#include "platform/StageFixture.h"
#include "platform/display/DrawList.h"
#include "platform/display/Texture.h"
#include "platform/render/Picture.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// A red square of 20 in a canvas of 100, which shows for the first ten of twenty frames.
constexpr std::string_view SQUARE = R"({"v":"5.5.2","fr":10,"ip":0,"op":20,"w":100,"h":100,"origin":[50,50],
"markers":[{"cm":"in","tm":0,"dr":5},{"cm":"out","tm":5,"dr":15}],
"layers":[{"ty":4,"ind":1,"ip":0,"op":10,"st":0,"ks":{"p":{"a":0,"k":[50,50]}},"shapes":[
{"ty":"rc","p":{"a":0,"k":[0,0]},"s":{"a":0,"k":[20,20]},"r":{"a":0,"k":0}},
{"ty":"fl","c":{"a":0,"k":[1,0,0,1]},"o":{"a":0,"k":100}}]}]})";

class Clips : public StageFixture {
protected:
    Clips() {
        ClipData::convert(Bytes(SQUARE.begin(), SQUARE.end()), unowned([this](const Ref<ClipData>& data) {
                              clip = place(root, make<Clip>(data), 100, 100);
                          }));
        // The callback must not run inside convert, even for data this small.
        EXPECT_FALSE(clip);
        host.step();
    }

    Ref<Clip> clip;
};

TEST_F(Clips, AFrameIsDrawnAndMeasuredAboutTheOrigin) {
    EXPECT_EQ(clip->get_totalFrames(), 20);
    // The square covers 40 to 60 on the canvas; less the origin of 50 and plus the position of
    // 100, that is 90 to 110.
    EXPECT_EQ(clip->getBounds(root), Rectangle(90, 90, 20, 20));
    EXPECT_EQ(host.screenshot().at(92, 107), 0xFF0000);
    clip->gotoAndStop(15);
    EXPECT_EQ(clip->get_width(), 0);
}

TEST_F(Clips, AShownFrameKeepsNoPixelsOnceUploadedAndIsDrawnAgainForALostContext) {
    EXPECT_EQ(host.screenshot().at(92, 107), 0xFF0000);
    const auto frame = std::ranges::find_if(host.drawList().get_steps(),
                                            [](const DrawList::Step& step) { return step.buffer != nullptr; });
    ASSERT_NE(frame, host.drawList().get_steps().end());
    // Held across the lost context, so that the last check looks at this same buffer.
    const PixelBuffer& pixels = *frame->buffer;
    EXPECT_TRUE(pixels.data.empty());
    EXPECT_FALSE(pixels.get_isDisposed());

    host.loseContext();
    EXPECT_EQ(host.screenshot().at(92, 107), 0xFF0000);
    EXPECT_EQ(host.screenshot().at(89, 107), 0x000000);
    EXPECT_TRUE(pixels.data.empty());
}

TEST_F(Clips, EachPlayOfASequenceReportsItsEndOnce) {
    note(clip, Clip::SEQUENCE_END, "end");
    const ClipSequence out = clip->setSequence("out", false);
    // Markers count from 0 and frames from 1: a start of 5 lasting 15 gives 6 to 20.
    EXPECT_EQ(std::pair(out.startFrame, out.endFrame), std::pair(6, 20));
    EXPECT_THROW(clip->setSequence("none"), std::out_of_range);

    clip->setSequence("in");
    // Five frames at ten a second end at 0.5 and 1.0 seconds, hence two reports.
    run(1.1);
    EXPECT_THAT(log, ElementsAre("end", "end"));
    clip->set_loop(false);
    clip->removeFromParent();
    // Off the stage the clip still plays on to its last frame and reports once; playing it again
    // adds the fourth report.
    run(2);
    EXPECT_EQ(clip->get_currentFrame(), 5);
    clip->play();
    run(2);
    EXPECT_EQ(log.size(), 4);
}

} // namespace
} // namespace platform
