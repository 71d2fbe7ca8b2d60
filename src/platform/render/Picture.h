#pragma once

#include "platform/base/Bytes.h"

#include <cstdint>
#include <filesystem>

namespace platform {

/// Pixels read back from the renderer.
class Picture {
public:
    /// Red, green, blue, alpha bytes, top row first.
    Picture(int wide, int high, Bytes rgba) : width(wide), height(high), pixels(std::move(rgba)) {}

    /// 0xRRGGBB.
    std::uint32_t at(int x, int y) const;
    bool operator==(const Picture& other) const = default;
    /// Makes the folder if need be.
    void savePng(const std::filesystem::path& path) const;
    int get_width() const { return width; }
    int get_height() const { return height; }

private:
    int width;
    int height;
    Bytes pixels;
};

} // namespace platform
