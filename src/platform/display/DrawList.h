#pragma once

#include "platform/display/DisplayObject.h"

#include <span>

namespace platform {

class PixelBuffer;

/// A corner of a quad, with premultiplied colour.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
};

/// Top left, top right, bottom left, bottom right. A triangle repeats its last corner.
using QuadCorners = std::array<Vertex, 4>;

QuadCorners makeQuad(const Rectangle& place, const Rectangle& coordinates, Color color = 0xFFFFFF, double alpha = 1);
Rectangle boundsOf(const QuadCorners& quad);

/// Whether the quad is upright, holds all of `area` and paints opaque pixels over it, hiding whatever lies under it
/// there. A textured quad must show only opaque tiles of its buffer there, with a texel to spare for filtering.
bool hidesArea(const PixelBuffer* buffer, const QuadCorners& quad, const Rectangle& area);
/// The part of `area` where the quad may paint something: where it samples a tile of its buffer that is not clear,
/// cut short on whole pixels. Elsewhere it draws clear texels, which change nothing under them. Empty when it shows
/// only clear tiles there; where it is turned, or maps its texture askew, all that it meets of the area.
Rectangle paintedPart(const PixelBuffer& buffer, const QuadCorners& quad, const Rectangle& area);
/// Whether the quad lays its texture's pixels one to one on whole pixels of the target, upright and unturned, so that
/// each pixel samples the middle of one texel, within a thousandth of a texel.
bool isPixelForPixel(const PixelBuffer& buffer, const QuadCorners& quad);

/// What an object inherits from its ancestors when it is drawn.
struct DrawState {
    Matrix matrix;
    double alpha = 1;
    bool additive = false;
};

void transformQuad(QuadCorners& quad, const DrawState& state);

/// One frame as a flat list of quads in target pixels, gathered into as few draw calls as the overlaps allow.
/// It knows nothing of OpenGL, and keeps its memory from frame to frame.
class DrawList {
public:
    enum class Action {
        DRAW,
        /// Start the layer that holds a mask, then the layer that holds what it masks, then lay one through the other.
        BEGIN_MASK,
        BEGIN_MASKED,
        END_MASKED,
    };

    struct Step {
        Action action = Action::DRAW;
        /// Null for plain colour.
        PixelBuffer* buffer = nullptr;
        /// The scissor of a draw; the area of a layer.
        Rectangle clip;
        Rectangle bounds;
        std::vector<QuadCorners> quads;
        /// Every quad shows its texture's pixels one to one on whole pixels of the target, so that each pixel
        /// samples the middle of one texel, within a thousandth of a texel, and filtering between texels cannot
        /// change what it draws.
        bool pixelForPixel = false;
    };

    /// Empties the list for a frame that covers `target`.
    void reset(const Rectangle& target);
    void add(PixelBuffer* buffer, std::span<const QuadCorners> quads, const DrawState& state);
    void addRectangle(const Rectangle& area, Color color, const DrawState& state);

    void pushClip(const Rectangle& area);
    void popClip() { clips.pop_back(); }
    /// Nothing outside this rectangle can show.
    const Rectangle& get_clip() const { return clips.back(); }
    /// The rectangle that the frame covers.
    const Rectangle& get_target() const { return clips.front(); }
    void mark(Action action);

    std::span<const Step> get_steps() const { return {steps.data(), used}; }
    /// Whether an opaque rectangle over the whole target hides all that came before it, and so what lies under it.
    bool get_isOpaque() const { return opaque; }
    int countDrawCalls() const;
    /// Equal for two lists that give the same picture.
    size_t digest() const;

private:
    Step& stepFor(PixelBuffer* buffer, const Rectangle& bounds);
    bool coversTarget(const PixelBuffer* buffer, const QuadCorners& quad) const;
    Step& append(Action action);

    std::vector<Step> steps;
    size_t used = 0;
    /// Layers begun for masks and not yet laid.
    int openLayers = 0;
    bool opaque = false;
    std::vector<Rectangle> clips = std::vector<Rectangle>(1);
    std::vector<QuadCorners> placed;
};

} // namespace platform
