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

private:
    void* display;
    void* context = nullptr;
};

} // namespace platform
