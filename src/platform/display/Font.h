#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

namespace platform {

class PixelBuffer;

/// One character at the size asked for. `place` is relative to the pen at the top of the line.
struct Glyph {
    PixelBuffer* buffer = nullptr;
    Rectangle coordinates;
    Rectangle place;
    double advance = 0;
};

/// What text is drawn with.
class Font : public Object {
public:
    /// Drawn in place of a character that the font lacks.
    static constexpr char32_t STAND_IN = U'□';

    virtual std::optional<Glyph> glyph(char32_t character, double size) = 0;
    virtual double lineHeight(double size) const = 0;
};

} // namespace platform
