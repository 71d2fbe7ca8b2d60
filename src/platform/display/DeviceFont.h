#pragma once

#include "platform/base/Bytes.h"
#include "platform/display/Font.h"

#include <map>
#include <memory>

namespace platform {

/// An outline font whose glyphs are drawn when they are first needed. It needs no atlas.
class DeviceFont : public Font {
public:
    /// Throws when the bytes are no font file.
    explicit DeviceFont(Bytes file);
    ~DeviceFont() override;

    std::optional<Glyph> glyph(char32_t character, double size) override;
    double lineHeight(double size) const override;

private:
    struct Face;

    std::optional<Glyph> render(char32_t character, int pixelSize);
    Point reserve(int width, int height);

    std::unique_ptr<Face> face;
    std::map<std::pair<char32_t, int>, std::optional<Glyph>> glyphs;
    /// The last page is being filled, shelf by shelf.
    std::vector<Ref<PixelBuffer>> pages;
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

} // namespace platform
