/*
 * Finds pixels in, and writes PNGs from, one tightly packed four-byte-per-pixel buffer.
 */
#include "platform/render/Picture.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace platform {

std::uint32_t Picture::at(int x, int y) const {
    // At width 10, (3, 2) starts at byte 92.
    const size_t index = (static_cast<size_t>(y) * width + x) * 4;
    return pixels.at(index) << 16 | pixels.at(index + 1) << 8 | pixels.at(index + 2);
}

void Picture::savePng(const std::filesystem::path& path) const {
    // A bare file name has no parent until made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    // Fixing the filter spares stb trying each per row.
    stbi_write_force_png_filter = 1;
    if (stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4) == 0) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

} // namespace platform
