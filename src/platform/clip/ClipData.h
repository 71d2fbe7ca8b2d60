#pragma once

#include "platform/base/Bytes.h"
#include "platform/base/Callback.h"
#include "platform/base/Geometry.h"

#include <map>
#include <string>

namespace platform {

class Texture;
struct TilePrints;

/// A named run of frames, counted from 1, both ends included.
struct ClipSequence {
    int startFrame = 1;
    int endFrame = 1;
};

/// A converted Lottie animation, shared by all the clips made from it. Each frame is drawn when it is first shown
/// and kept, without its clear tiles, in a cache of bounded size. A frame's texture lives as long as something shows
/// it, and is made again from the cache when next asked for.
class ClipData : public Object {
public:
    /// One drawn frame, cut down to what it shows. An empty frame has no texture. While its texture lives, the same
    /// frame gives the same texture again.
    struct Frame {
        Ref<Texture> texture;
        Rectangle place;
    };

    /// Converts at once; throws when the bytes are no animation.
    explicit ClipData(const Bytes& archive);
    ~ClipData() override;

    /// Converts on a later turn and calls back with the result.
    static void convert(Bytes archive, const Callback<void(const Ref<ClipData>&)>& onConverted);

    int get_totalFrames() const { return totalFrames; }
    double get_frameRate() const { return frameRate; }
    /// Throws for a name that the animation lacks.
    ClipSequence getSequence(std::string_view name) const;
    Frame getFrame(int frame);

private:
    struct Player;
    struct Drawn;
    struct Cache;

    /// The frame as the cache holds it, drawn first if it holds none.
    Drawn& keep(int frame);
    Drawn draw(int frame);
    /// Draws the frame into the shared canvas and gives the rectangle that holds its ink.
    Rectangle render(int frame);
    /// The frame's pixels in its ink rectangle, as red, green, blue, alpha bytes.
    static Bytes pixelsOf(const Drawn& drawn);

    /// The side of the tiles that frames are compared by.
    static constexpr int TILE = 16;

    std::unique_ptr<Player> player;
    std::shared_ptr<Cache> cache;
    std::map<std::string, ClipSequence, std::less<>> sequences;
    Point origin;
    int totalFrames = 1;
    double frameRate = 24;
};

} // namespace platform
