#pragma once

#include <array>
#include <string>
#include <vector>

namespace platform {

/// Keeps the software rasteriser's threads on one core while frames paint only a little, and lets them run where they
/// could before for bigger ones. The rasteriser hands each frame's tiles to whichever of its threads asks first, so
/// over several cores a frame's tiles are mostly painted on other cores than the frame before, and the same few small
/// rectangles cost about half again as much processor as on one core. They are kept on the core that the game's own
/// thread runs on, which waits while they paint, and follow it once it has stayed elsewhere for a second of frames.
/// Where no such threads are found, as with a graphics driver, it does nothing.
class PaintingThreads {
public:
    /// Frames that paint at most this many pixels keep the threads on one core, which paints that many pixels of a few
    /// layers in a few milliseconds.
    static constexpr double MOST_PIXELS_ON_ONE_CORE = 160'000;
    /// How many frames in a row the game's thread runs on another core before the threads follow it there.
    static constexpr int FRAMES_BEFORE_FOLLOWING = 60;

    /// For the threads of this process whose names begin with `prefix`, looked for on the first frame.
    explicit PaintingThreads(std::string prefix);
    ~PaintingThreads();
    PaintingThreads(const PaintingThreads&) = delete;
    PaintingThreads& operator=(const PaintingThreads&) = delete;

    /// Call for each frame before it is drawn, with how many pixels it paints.
    void fit(double paintedPixels);
    /// Lets the threads run where they could before, and looks for them again on the next frame, as after the driver
    /// made them anew.
    void forget();

private:
    struct Thread {
        int id = 0;
        /// Where it could run when it was found, as the system's set of cores holds it.
        std::array<unsigned char, 128> cores{};
    };

    void find();
    void keepOn(int core);
    void letGo();

    std::string prefix;
    std::vector<Thread> threads;
    bool found = false;
    /// The core the threads are kept on, or -1 while they run where they could before.
    int keptOn = -1;
    /// Frames in a row that the game's thread ran on another core than that.
    int framesAway = 0;
};

} // namespace platform
