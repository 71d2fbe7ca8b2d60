#pragma once

#include "platform/display/DrawList.h"

namespace platform {

/// How a quad is sent to be drawn on a canvas.
enum class Reach {
    /// All its corners lie on the canvas, as they are or cut to it.
    WITHIN,
    /// It reaches past the canvas and cannot be cut to it as a quad: it is turned, a corner is not a finite point, its
    /// texture is not laid evenly over it, or its corners are of different colours. It must be drawn on its own.
    BEYOND,
};

/// Whether all the quad's corners lie on a canvas of `width` x `height` pixels, its edges included.
bool liesOnCanvas(const QuadCorners& quad, float width, float height);

/// Cuts a quad that reaches past the canvas, of `width` x `height` pixels, to the canvas, where it is upright, of one
/// colour and lays its texture evenly: its corners move to the canvas's edges, taking the texture coordinates that the
/// quad has there, so that it paints what the whole quad would there, within a step of colour, and the same pixels
/// at every paint. Any other quad is left as it is.
///
/// Into a target held blue first, as the window is, the software rasteriser clips a draw with a triangle that reaches
/// past the canvas, even by a pixel, and then paints all of that draw's triangles otherwise than it paints a draw with
/// none beyond: a colour step apart at a few pixels, also of triangles that lie wholly on the canvas. A quad's pixels
/// would follow what else its draw holds. With no corner beyond the canvas nothing is clipped, and a quad keeps its
/// own pixels so long as its draw is not too large either (`QuadBuffers::MOST_QUADS_A_DRAW`). Neither rule means
/// anything on a graphics card, which promises nothing of the kind: only the tests that compare part paints with whole
/// ones hold the painter to them.
Reach cutToCanvas(QuadCorners& quad, float width, float height);

} // namespace platform
