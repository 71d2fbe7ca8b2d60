#include "platform/clip/ClipData.h"

#include "platform/base/Json.h"
#include "platform/base/Loop.h"
#include "platform/base/Value.h"
#include "platform/display/Texture.h"

#include <sys/mman.h>

#include <rlottie.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <list>
#include <new>
#include <span>
#include <stdexcept>

namespace platform {

namespace {

constexpr size_t CACHE_BYTES = 16 << 20;

/// The origin is our own addition to the format. It is picked out of the text, which is far too long to parse twice.
Point originOf(std::string_view source) {
    const size_t start = source.find('[', source.find("\"origin\""));
    if (start == std::string_view::npos) {
        return {};
    }
    const Value pair = json::parse(source.substr(start, source.find(']', start) - start + 1));
    return {pair[0].toNumber(), pair[1].toNumber()};
}

/// The smallest rectangle outside which every pixel is clear.
Rectangle inkOf(const std::vector<std::uint32_t>& pixels, size_t width) {
    std::optional<Rectangle> ink;
    for (size_t y = 0; y < pixels.size() / width; ++y) {
        const std::uint32_t* row = pixels.data() + y * width;
        size_t left = 0;
        size_t right = width;
        for (; left < right && row[left] == 0; ++left) {
        }
        for (; left < right && row[right - 1] == 0; --right) {
        }
        if (left < right) {
            const Rectangle run(left, y, right - left, 1);
            ink = ink ? ink->united(run) : run;
        }
    }
    return ink.value_or(Rectangle());
}

/// A rectangle of whole pixels, by its edges.
struct Box {
    explicit Box(const Rectangle& area)
        : left(static_cast<size_t>(area.x)), top(static_cast<size_t>(area.y)), right(static_cast<size_t>(area.right())),
          bottom(static_cast<size_t>(area.bottom())) {}
    size_t wide() const { return right - left; }
    size_t high() const { return bottom - top; }

    size_t left;
    size_t top;
    size_t right;
    size_t bottom;
};

/// The tiles that meet the ink, yet unprinted.
TilePrints tilesOver(const Rectangle& ink, int size) {
    TilePrints tiles;
    tiles.size = size;
    tiles.left = static_cast<int>(ink.x);
    tiles.top = static_cast<int>(ink.y);
    tiles.firstColumn = tiles.left / size;
    tiles.firstRow = tiles.top / size;
    tiles.columns = (static_cast<int>(ink.right()) + size - 1) / size - tiles.firstColumn;
    tiles.rows = (static_cast<int>(ink.bottom()) + size - 1) / size - tiles.firstRow;
    return tiles;
}

/// Gives large blocks mappings of their own, so that the kept frames, of many sizes and let go in another order than
/// they came, leave no holes in the heap between the blocks that come and go with each frame shown.
template <typename T>
struct OwnMappings {
    using value_type = T;
    static constexpr size_t MAPPED_FROM = 64 * 1024;

    OwnMappings() = default;
    template <typename U>
    explicit OwnMappings(const OwnMappings<U>& /*other*/) {}

    T* allocate(size_t count) {
        const size_t bytes = count * sizeof(T);
        if (bytes < MAPPED_FROM) {
            return static_cast<T*>(::operator new(bytes));
        }
        void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) {
            throw std::bad_alloc();
        }
        return static_cast<T*>(block);
    }
    void deallocate(T* block, size_t count) {
        const size_t bytes = count * sizeof(T);
        if (bytes < MAPPED_FROM) {
            ::operator delete(block);
        } else {
            ::munmap(block, bytes);
        }
    }
    bool operator==(const OwnMappings& /*other*/) const { return true; }
};

/// Calls back with each tile's square on the canvas, in the order of the prints.
template <class Visit>
void forEachTile(const TilePrints& tiles, Visit visit) {
    for (int row = tiles.firstRow; row < tiles.firstRow + tiles.rows; ++row) {
        for (int column = tiles.firstColumn; column < tiles.firstColumn + tiles.columns; ++column) {
            visit(Rectangle(column * tiles.size, row * tiles.size, tiles.size, tiles.size));
        }
    }
}

/// Prints each tile of the canvas, `width` x `height` pixels, into `tiles`, 0 for a clear one, and gives the bytes
/// that the part of `ink` in the other tiles takes.
size_t printTiles(TilePrints& tiles, const std::vector<std::uint32_t>& canvas, size_t width, size_t height,
                  const Rectangle& ink) {
    tiles.prints.reserve(static_cast<size_t>(tiles.columns) * static_cast<size_t>(tiles.rows));
    const Rectangle whole(0, 0, static_cast<double>(width), static_cast<double>(height));
    size_t kept = 0;
    forEachTile(tiles, [&](const Rectangle& tile) {
        const Box printed(tile.intersected(whole));
        std::uint64_t print = 0x9E3779B97F4A7C15U;
        std::uint32_t any = 0;
        for (size_t y = printed.top; y < printed.bottom; ++y) {
            for (const std::uint32_t pixel : std::span(canvas.data() + y * width + printed.left, printed.wide())) {
                print = (std::rotl(print, 27) ^ pixel) * 0xFF51AFD7ED558CCDU;
                any |= pixel;
            }
        }
        // A clear tile draws nothing, like a tile that the buffer does not hold.
        tiles.prints.push_back(any == 0 ? 0 : print | 1);
        if (any != 0) {
            const Box inked(tile.intersected(ink));
            kept += inked.wide() * inked.high() * 4;
        }
    });
    return kept;
}

} // namespace

struct ClipData::Player {
    std::unique_ptr<rlottie::Animation> animation;
};

/// A drawn frame without its clear tiles: the pixels of the rest, red, green, blue, alpha bytes, follow each other in
/// the order of the prints, each tile's part of the ink row by row.
struct ClipData::Drawn {
    Rectangle ink;
    std::shared_ptr<const TilePrints> tiles;
    std::vector<std::uint8_t, OwnMappings<std::uint8_t>> pixels;
    /// Which tiles of the frame's buffer are clear or opaque, for each buffer made of it.
    TileCover cover;
    /// The frame's texture, while anything shows it.
    Weak<Texture> texture;

    /// What the frame takes in memory, its bookkeeping in the cache included.
    size_t size() const {
        constexpr size_t BOOKKEEPING = 128;
        return sizeof(Drawn) + BOOKKEEPING + pixels.capacity() +
               (tiles ? sizeof(TilePrints) + tiles->prints.capacity() * sizeof(std::uint64_t) : 0) +
               cover.kinds.capacity() * sizeof(TileCover::Kind);
    }
};

/// The frames of all animations, the most recently shown first. It lives as long as any animation does.
struct ClipData::Cache {
    using Key = std::pair<const ClipData*, int>;
    using Frames = std::list<std::pair<Key, Drawn>>;

    static std::shared_ptr<Cache> shared() {
        static std::weak_ptr<Cache> existing;
        auto cache = existing.expired() ? std::make_shared<Cache>() : existing.lock();
        existing = cache;
        return cache;
    }

    void drop(Frames::iterator entry) {
        bytes -= entry->second.size();
        index.erase(entry->first);
        frames.erase(entry);
    }

    Frames frames;
    std::map<Key, Frames::iterator> index;
    size_t bytes = 0;
    std::vector<std::uint32_t> canvas;
};

ClipData::ClipData(const Bytes& archive) : player(std::make_unique<Player>()), cache(Cache::shared()) {
    const std::string source(archive.begin(), archive.end());
    player->animation = rlottie::Animation::loadFromData(source, "", "", false);
    if (!player->animation) {
        throw std::runtime_error("An animation cannot be read.");
    }
    totalFrames = std::max(1, static_cast<int>(player->animation->totalFrame()));
    frameRate = player->animation->frameRate();
    origin = originOf(source);
    for (const auto& [name, start, end] : player->animation->markers()) {
        sequences[name] = {start + 1, std::max(start + 1, end)};
    }
}

ClipData::~ClipData() {
    for (int frame = 1; frame <= totalFrames; ++frame) {
        if (const auto entry = cache->index.find({this, frame}); entry != cache->index.end()) {
            cache->drop(entry->second);
        }
    }
}

void ClipData::convert(Bytes archive, const Callback<void(const Ref<ClipData>&)>& onConverted) {
    Loop::post(unowned([archive = std::move(archive), onConverted] { onConverted(make<ClipData>(archive)); }));
}

ClipSequence ClipData::getSequence(std::string_view name) const {
    const auto found = sequences.find(name);
    if (found == sequences.end()) {
        throw std::out_of_range("The animation has no sequence \"" + std::string(name) + "\".");
    }
    return found->second;
}

ClipData::Frame ClipData::getFrame(int frame) {
    frame = std::clamp(frame, 1, totalFrames);
    Drawn& drawn = keep(frame);
    if (drawn.ink.empty()) {
        return {};
    }
    Ref<Texture> texture = drawn.texture.lock();
    if (!texture) {
        const auto buffer = make<PixelBuffer>();
        buffer->width = static_cast<int>(drawn.ink.width);
        buffer->height = static_cast<int>(drawn.ink.height);
        buffer->tiles = drawn.tiles;
        buffer->cover = drawn.cover;
        buffer->cover.version = buffer->version;
        // The pixels are made when the buffer is uploaded, and let go after: the cache holds them in less room.
        buffer->refill = [data = Weak<ClipData>(this), frame, ink = drawn.ink] {
            if (!data) {
                return Bytes();
            }
            const Drawn& again = data->keep(frame);
            if (again.ink != ink) {
                throw std::runtime_error("A frame of an animation was drawn otherwise the second time.");
            }
            return pixelsOf(again);
        };
        texture = make<Texture>(buffer, Rectangle(0, 0, drawn.ink.width, drawn.ink.height), 1);
        drawn.texture = texture;
    }
    return {texture, Matrix::translation(-origin.x, -origin.y).apply(drawn.ink)};
}

ClipData::Drawn& ClipData::keep(int frame) {
    const Cache::Key key(this, frame);
    if (const auto found = cache->index.find(key); found != cache->index.end()) {
        cache->frames.splice(cache->frames.begin(), cache->frames, found->second);
        return found->second->second;
    }
    Drawn drawn = draw(frame);
    cache->bytes += drawn.size();
    while (cache->bytes > CACHE_BYTES && !cache->frames.empty()) {
        cache->drop(std::prev(cache->frames.end()));
    }
    const auto entry = cache->frames.emplace(cache->frames.begin(), key, std::move(drawn));
    cache->index[key] = entry;
    return entry->second;
}

Rectangle ClipData::render(int frame) {
    size_t width = 0;
    size_t height = 0;
    player->animation->size(width, height);
    auto& canvas = cache->canvas;
    canvas.assign(width * height, 0);
    if (canvas.empty()) {
        return {};
    }
    player->animation->renderSync(frame - 1, rlottie::Surface(canvas.data(), width, height, width * 4));
    return inkOf(canvas, width);
}

ClipData::Drawn ClipData::draw(int frame) {
    Drawn drawn;
    drawn.ink = render(frame);
    if (drawn.ink.empty()) {
        return drawn;
    }
    size_t width = 0;
    size_t height = 0;
    player->animation->size(width, height);
    const Rectangle& ink = drawn.ink;
    auto tiles = std::make_shared<TilePrints>(tilesOver(ink, TILE));
    const auto& canvas = cache->canvas;
    // The prints come first, so that the kept pixels are made at their size at once: grown tile by tile, they would
    // leave a trail of ever larger blocks behind them in the heap.
    drawn.pixels.resize(printTiles(*tiles, canvas, width, height, ink));
    size_t at = 0;
    size_t index = 0;
    forEachTile(*tiles, [&](const Rectangle& tile) {
        if (tiles->prints[index++] == 0) {
            return;
        }
        const Box kept(tile.intersected(ink));
        for (size_t y = kept.top; y < kept.bottom; ++y) {
            for (const std::uint32_t argb : std::span(canvas.data() + y * width + kept.left, kept.wide())) {
                const std::uint32_t abgr = (argb & 0xFF00FF00) | (argb >> 16 & 0xFF) | (argb & 0xFF) << 16;
                std::memcpy(drawn.pixels.data() + std::exchange(at, at + 4), &abgr, 4);
            }
        }
    });
    drawn.tiles = std::move(tiles);
    // The buffer's own tiles start at the ink's corner, not on the canvas's grid as the prints do.
    const Bytes shown = pixelsOf(drawn);
    const int wide = static_cast<int>(ink.width);
    const int high = static_cast<int>(ink.height);
    drawn.cover.reset(wide, high, 0);
    drawn.cover.map(shown.data(), wide, high, {0, drawn.cover.columns}, {0, drawn.cover.rows});
    return drawn;
}

Bytes ClipData::pixelsOf(const Drawn& drawn) {
    const Box ink(drawn.ink);
    const size_t stride = ink.wide() * 4;
    Bytes pixels(stride * ink.high());
    const std::uint8_t* from = drawn.pixels.data();
    size_t index = 0;
    forEachTile(*drawn.tiles, [&](const Rectangle& tile) {
        if (drawn.tiles->prints[index++] == 0) {
            return;
        }
        const Box kept(tile.intersected(drawn.ink));
        const size_t length = kept.wide() * 4;
        for (size_t y = kept.top; y < kept.bottom; ++y) {
            std::memcpy(pixels.data() + (y - ink.top) * stride + (kept.left - ink.left) * 4, from, length);
            from += length;
        }
    });
    return pixels;
}

} // namespace platform
