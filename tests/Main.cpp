#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The tests need neither a display nor a sound device, and must not disturb those that are there.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
