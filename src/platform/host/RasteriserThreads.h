#pragma once

namespace platform {

/// How many threads Mesa's software rasteriser paints with, where there is no graphics driver. By itself it starts a
/// thread for every core that the process may use and wakes all of them for every frame. A frame here changes a few
/// small rectangles, which a few threads paint as soon, while waking the rest only costs processor. In a window of
/// 529 x 942 on 15 cores, ten runs side by side with the driver's own count, the title took 0.28 of a core on average
/// with four threads against 0.32 with fifteen, and Earth 0.12 against 0.16, at 61 frames a second either way
/// (docs/painting-costs.md). On one core and on two the driver chooses as this does, none and two: on one it paints on
/// the game's own thread, with which threads there would only take turns.
///
/// The count reaches the driver through the environment, which it reads when the window's first context is made. The
/// environment is changed only by `choose`, at the start of `main`: `setenv` races with any `getenv` on another
/// thread, and the stand-in server's threads start before the window does. For the same reason the count is never
/// taken out of the game's own environment once the driver has read it. The programs that the game starts come of a
/// `fork` in its libraries (the desktop's opener for an address, started by the window library, and the session bus's
/// launcher, started by the bus's), and a child of a `fork` runs a single thread: there the count is taken out, so
/// that only one the user set reaches them. A program started without a `fork` (`posix_spawn`, `system`, `popen`)
/// would still get it, and none has been seen. A child that goes on as this program loses the count too, and can
/// `choose` again.
class RasteriserThreads {
public:
    /// The most threads asked for, however many cores there are.
    static constexpr int MOST = 4;

    /// How many threads to ask for when the process may run on that many cores.
    static int forCores(int cores);
    /// Asks the driver for as many threads as `forCores` gives for the cores that this process may use, unless the
    /// user set how many. Call it first in `main`, before any thread starts.
    static void choose();
};

} // namespace platform
