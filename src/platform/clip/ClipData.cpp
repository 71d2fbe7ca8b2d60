#include "platform/clip/ClipData.h"

#include "platform/base/Json.h"
#include "platform/base/Loop.h"
#include "platform/base/Value.h"
#include "platform/display/Texture.h"

#include <rlottie.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <list>
#include <span>
#include <stdexcept>

namespace platform {

namespace {

constexpr size_t CACHE_BYTES = 24 << 20;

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

} // namespace

struct ClipData::Player {
    std::unique_ptr<rlottie::Animation> animation;
};

/// The frames of all animations, the most recently shown first. It lives as long as any animation does.
struct ClipData::Cache {
    using Key = std::pair<const ClipData*, int>;
    using Frames = std::list<std::pair<Key, Frame>>;

    static std::shared_ptr<Cache> shared() {
        static std::weak_ptr<Cache> existing;
        auto cache = existing.expired() ? std::make_shared<Cache>() : existing.lock();
        existing = cache;
        return cache;
    }

    /// The pixels themselves are let go once uploaded, but the graphics processor holds as many.
    static size_t sizeOf(const Frame& frame) {
        const PixelBuffer* buffer = frame.texture ? frame.texture->get_buffer() : nullptr;
        return buffer != nullptr ? static_cast<size_t>(buffer->width) * buffer->height * 4 : 0;
    }

    void drop(Frames::iterator entry) {
        bytes -= sizeOf(entry->second);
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
    const Cache::Key key(this, std::clamp(frame, 1, totalFrames));
    if (const auto found = cache->index.find(key); found != cache->index.end()) {
        cache->frames.splice(cache->frames.begin(), cache->frames, found->second);
        return found->second->second;
    }
    Frame drawn = drawFrame(key.second);
    cache->bytes += Cache::sizeOf(drawn);
    while (cache->bytes > CACHE_BYTES && !cache->frames.empty()) {
        cache->drop(std::prev(cache->frames.end()));
    }
    cache->index[key] = cache->frames.emplace(cache->frames.begin(), key, drawn);
    return drawn;
}

ClipData::Frame ClipData::drawFrame(int frame) {
    const Rectangle ink = render(frame);
    if (ink.empty()) {
        return {};
    }
    const auto buffer = make<PixelBuffer>();
    buffer->width = static_cast<int>(ink.width);
    buffer->height = static_cast<int>(ink.height);
    buffer->data = cut(ink);
    buffer->tiles = printTiles(ink);
    buffer->mapCover();
    // Drawing a frame again is quicker than keeping every shown one twice, once here and once on the graphics
    // processor.
    buffer->refill = [data = Weak<ClipData>(this), frame, ink] {
        if (!data) {
            return Bytes();
        }
        data->render(frame);
        return data->cut(ink);
    };
    return {make<Texture>(buffer, Rectangle(0, 0, ink.width, ink.height), 1),
            Matrix::translation(-origin.x, -origin.y).apply(ink)};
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

std::shared_ptr<const TilePrints> ClipData::printTiles(const Rectangle& ink) const {
    size_t width = 0;
    size_t height = 0;
    player->animation->size(width, height);
    auto tiles = std::make_shared<TilePrints>();
    tiles->size = TILE;
    tiles->left = static_cast<int>(ink.x);
    tiles->top = static_cast<int>(ink.y);
    tiles->firstColumn = tiles->left / TILE;
    tiles->firstRow = tiles->top / TILE;
    tiles->columns = (static_cast<int>(ink.right()) + TILE - 1) / TILE - tiles->firstColumn;
    tiles->rows = (static_cast<int>(ink.bottom()) + TILE - 1) / TILE - tiles->firstRow;
    tiles->prints.reserve(static_cast<size_t>(tiles->columns) * static_cast<size_t>(tiles->rows));
    const auto& canvas = cache->canvas;
    for (int row = tiles->firstRow; row < tiles->firstRow + tiles->rows; ++row) {
        const size_t top = static_cast<size_t>(row) * TILE;
        const size_t bottom = std::min(height, top + TILE);
        for (int column = tiles->firstColumn; column < tiles->firstColumn + tiles->columns; ++column) {
            const size_t left = static_cast<size_t>(column) * TILE;
            const size_t right = std::min(width, left + TILE);
            std::uint64_t print = 0x9E3779B97F4A7C15U;
            std::uint32_t ink = 0;
            for (size_t y = top; y < bottom; ++y) {
                for (const std::uint32_t pixel : std::span(canvas.data() + y * width + left, right - left)) {
                    print = (std::rotl(print, 27) ^ pixel) * 0xFF51AFD7ED558CCDU;
                    ink |= pixel;
                }
            }
            // A clear tile draws nothing, like a tile that the buffer does not hold.
            tiles->prints.push_back(ink == 0 ? 0 : print | 1);
        }
    }
    return tiles;
}

Bytes ClipData::cut(const Rectangle& ink) const {
    size_t width = 0;
    size_t height = 0;
    player->animation->size(width, height);
    const auto wide = static_cast<size_t>(ink.width);
    const auto high = static_cast<size_t>(ink.height);
    Bytes pixels(wide * high * 4);
    std::uint8_t* to = pixels.data();
    for (size_t y = 0; y < high; ++y) {
        const std::uint32_t* row =
            cache->canvas.data() + (static_cast<size_t>(ink.y) + y) * width + static_cast<size_t>(ink.x);
        for (const std::uint32_t argb : std::span(row, wide)) {
            const std::uint32_t abgr = (argb & 0xFF00FF00) | (argb >> 16 & 0xFF) | (argb & 0xFF) << 16;
            std::memcpy(std::exchange(to, to + 4), &abgr, 4);
        }
    }
    return pixels;
}

} // namespace platform
