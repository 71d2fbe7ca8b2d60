#pragma once

namespace platform {

/// An OpenGL ES context that needs no display. It is current for as long as it lives.
class OffscreenContext {
public:
    /// Throws when the driver offers none.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    /// Gives the context a surface of that size to draw on, in place of the one it had, as a window's back buffer
    /// that is never swapped, which keeps its pixels. False where the driver has none.
    bool drawOn(int width, int height);

private:
    void* display;
    void* context = nullptr;
    void* surface = nullptr;
};

} // namespace platform
