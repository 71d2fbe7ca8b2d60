/*
 * Turns SVG documents and cairo surfaces into premultiplied RGBA pixels, lays pictures over each
 * other, and packs them as PNG, ASTC or raw bytes. An SVG is drawn by librsvg on a cairo surface,
 * whose pixels fromCairo then reorders. The packing methods leave the bitmap as it is and work on
 * copies where a library or a conversion needs writable pixels. Failures of librsvg become
 * ContentErrors that name the file; those of the ASTC coder become plain runtime errors.
 */
#include "bake/Bitmap.h"

#include "bake/Owned.h"

#include <astcenc.h>
#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <thread>

namespace bake {

namespace {

// Takes over `error`: the exception copies the message before `held` frees it.
[[noreturn]] void throwSvgError(const Path& file, GError* error) {
    const auto held = owned(error, g_error_free);
    throw ContentError(file, "svg", error->message);
}

void check(astcenc_error status) {
    if (status != ASTCENC_SUCCESS) {
        throw std::runtime_error(std::string("ASTC: ") + astcenc_get_error_string(status));
    }
}

// Matches what astcHeader writes: 4 opening bytes, 3 block sides and 3 extents of 3 bytes, 4 + 3 +
// 9 = 16.
constexpr size_t ASTC_HEADER_BYTES = 16;
constexpr astcenc_swizzle RGBA{ASTCENC_SWZ_R, ASTCENC_SWZ_G, ASTCENC_SWZ_B, ASTCENC_SWZ_A};

// `threads` is the number of thread indices that may later work on one image with this context.
auto astcContext(int block, float quality, unsigned threads) {
    astcenc_config config{};
    check(astcenc_config_init(ASTCENC_PRF_LDR, block, block, 1, quality, 0, &config));
    astcenc_context* made = nullptr;
    check(astcenc_context_alloc(&config, threads, &made));
    return owned(made, astcenc_context_free);
}

// Blocks cut by the right or bottom edge count in full, at 16 bytes each: 20 x 10 pixels in blocks
// of 8 take 3 * 2 * 16 = 96 bytes.
size_t astcBytes(int block, int width, int height) {
    return static_cast<size_t>((width + block - 1) / block) * ((height + block - 1) / block) * 16;
}

} // namespace

Bitmap::Bitmap(int wide, int high) : width(wide), height(high), pixels(static_cast<size_t>(wide) * high * 4) {}

Bitmap Bitmap::fromSvg(std::string_view svg, const Path& file, double scale) {
    // The stream reads `svg` in place and does not free it, so the text must stay alive until the
    // handle has been loaded.
    const auto stream = owned(g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr),
                              g_object_unref);
    const auto base = owned(g_file_new_for_path(file.c_str()), g_object_unref);
    GError* error = nullptr;
    const auto handle =
        owned(rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
              g_object_unref);
    if (!handle) {
        throwSvgError(file, error);
    }
    double wide = 0;
    double high = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &wide, &high) == FALSE) {
        throw ContentError(file, "svg", "it has no width and height");
    }
    // Rounding up keeps a partly covered last row or column: 10.2 at scale 2 gives 20.4, so 21
    // pixels.
    const int pixelsWide = static_cast<int>(std::ceil(wide * scale));
    const int pixelsHigh = static_cast<int>(std::ceil(high * scale));
    const auto surface =
        owned(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh), cairo_surface_destroy);
    const auto context = owned(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(context.get(), scale, scale);
    // The viewport is in the document's own units, because the context already carries the scale.
    const RsvgRectangle viewport{0, 0, wide, high};
    if (rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error) == FALSE) {
        throwSvgError(file, error);
    }
    // Cairo may still hold back drawing, so it must be flushed before its pixels are read
    // directly.
    cairo_surface_flush(surface.get());
    return fromCairo(cairo_image_surface_get_data(surface.get()), pixelsWide, pixelsHigh,
                     cairo_image_surface_get_stride(surface.get()));
}

Bitmap Bitmap::fromCairo(const std::uint8_t* data, int wide, int high, int stride) {
    Bitmap bitmap(wide, high);
    std::uint8_t* to = bitmap.pixels.data();
    for (int y = 0; y < high; ++y) {
        for (int x = 0; x < wide; ++x) {
            std::uint32_t argb = 0;
            // Cairo stores a pixel as one 32-bit number in the machine's byte order, alpha on top.
            // Read as a number, 0x80402010 gives the bytes 40 20 10 80 on any machine. Rows start
            // `stride` bytes apart, which may be more than wide * 4.
            std::memcpy(&argb, data + static_cast<size_t>(y) * stride + x * 4, sizeof argb);
            for (const int shift : {16, 8, 0, 24}) {
                *to++ = static_cast<std::uint8_t>(argb >> shift);
            }
        }
    }
    return bitmap;
}

void Bitmap::draw(const Bitmap& other, int x, int y) {
    // Only the overlap is visited: with y = -3 the first three rows of `other` are skipped, and
    // with y = height - 4 at most four are drawn.
    for (int row = std::max(0, -y); row < std::min(other.height, height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(other.width, width - x); ++column) {
            const std::uint8_t* from = other.at(column, row);
            std::uint8_t* to = at(x + column, y + row);
            for (int channel = 0; channel < 4; ++channel) {
                // With premultiplied alpha the upper colour is added whole, and the lower keeps
                // the share left over; 127 rounds to nearest. 100 at alpha 128 over 200 gives 100
                // + (200 * 127 + 127) / 255 = 200. The sum fits a byte as long as no colour
                // exceeds its alpha.
                to[channel] = static_cast<std::uint8_t>(from[channel] + (to[channel] * (255 - from[3]) + 127) / 255);
            }
        }
    }
}

std::string Bitmap::png() const {
    std::vector<std::uint8_t> straight = pixels;
    for (size_t i = 0; i < straight.size(); i += 4) {
        const int alpha = straight[i + 3];
        // Pixels with alpha 0 are skipped, as they have no colour to restore and would divide by
        // zero. Otherwise 64 at alpha 128 becomes (64 * 255 + 64) / 128 = 128.
        for (size_t channel = i; channel < i + 3 && alpha > 0; ++channel) {
            straight[channel] = static_cast<std::uint8_t>(std::min(255, (straight[channel] * 255 + alpha / 2) / alpha));
        }
    }
    std::string file;
    // It captures nothing, so it can pass as a C function pointer; the string arrives through
    // `to`.
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &file, width, height, 4, straight.data(), width * 4);
    return file;
}

std::string Bitmap::astc(int block) const {
    const unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    const auto context = astcContext(block, ASTCENC_PRE_FASTEST, threads);
    std::vector<std::uint8_t> input = pixels;
    void* slice = input.data();
    astcenc_image image{static_cast<unsigned>(width), static_cast<unsigned>(height), 1, ASTCENC_TYPE_U8, &slice};
    std::vector<std::uint8_t> data(astcBytes(block, width, height));
    // All calls share one image and one output, and the coder deals out the blocks among them.
    // Each call needs an index of its own below the context's thread count.
    inParallel(threads, [&](size_t thread) {
        check(astcenc_compress_image(context.get(), &image, &RGBA, data.data(), data.size(), thread));
    });
    return astcHeader(block, width, height) + std::string(data.begin(), data.end());
}

std::string Bitmap::astcBlocks() const {
    // Making a context takes longer than compressing a small picture.
    thread_local const auto context = astcContext(4, ASTCENC_PRE_FAST, 1);
    std::vector<std::uint8_t> input = pixels;
    void* slice = input.data();
    astcenc_image image{static_cast<unsigned>(width), static_cast<unsigned>(height), 1, ASTCENC_TYPE_U8, &slice};
    std::vector<std::uint8_t> data(astcBytes(4, width, height));
    // A context made for one thread can take picture after picture without a reset in between.
    check(astcenc_compress_image(context.get(), &image, &RGBA, data.data(), data.size(), 0));
    return {data.begin(), data.end()};
}

std::string Bitmap::astcHeader(int block, int width, int height) {
    std::string header = {'\x13', '\xAB', '\xA1', '\x5C', static_cast<char>(block), static_cast<char>(block), 1};
    for (const int extent : {width, height, 1}) {
        // Each extent takes three bytes, lowest first: 300 becomes 44, 1, 0. The last extent is
        // the depth.
        header += {static_cast<char>(extent), static_cast<char>(extent >> 8), static_cast<char>(extent >> 16)};
    }
    return header;
}

Bitmap Bitmap::fromAstc(std::string_view file) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    // Reads the places that astcHeader fills: block side at 4, width from 7, height from 10. The
    // file must hold at least the whole header.
    Bitmap bitmap(bytes[7] | bytes[8] << 8, bytes[10] | bytes[11] << 8);
    void* slice = bitmap.pixels.data();
    astcenc_image image{static_cast<unsigned>(bitmap.width), static_cast<unsigned>(bitmap.height), 1, ASTCENC_TYPE_U8,
                        &slice};
    const auto context = astcContext(bytes[4], ASTCENC_PRE_FASTEST, 1);
    check(astcenc_decompress_image(context.get(), bytes + ASTC_HEADER_BYTES, file.size() - ASTC_HEADER_BYTES, &image,
                                   &RGBA, 0));
    return bitmap;
}

std::string Bitmap::raw() const {
    // The size goes first, as two ints in the machine's own byte order, because the pixels alone
    // do not tell the width.
    const std::array size = {width, height};
    std::string bytes(reinterpret_cast<const char*>(size.data()), sizeof size);
    return bytes.append(reinterpret_cast<const char*>(pixels.data()), pixels.size());
}

Bitmap Bitmap::fromRaw(std::string_view bytes) {
    std::array<int, 2> size{};
    bytes.copy(reinterpret_cast<char*>(size.data()), sizeof size);
    Bitmap bitmap(size[0], size[1]);
    // The last argument skips the size that was read above.
    bytes.copy(reinterpret_cast<char*>(bitmap.pixels.data()), bitmap.pixels.size(), sizeof size);
    return bitmap;
}

} // namespace bake
