#pragma once

#include <cstddef>

namespace platform {

/// The buffers that quads are drawn from: their corners, with their colours, as `QuadCorners` lays them out, and the
/// indices that make two triangles of each quad. It needs its context to be current for all its life.
class QuadBuffers {
public:
    /// The most quads that one draw holds. Into a target held blue first, as the window is, the software rasteriser
    /// paints the triangles of an indexed draw of more than 340 of them otherwise than those of a smaller one: a colour
    /// step apart at a few pixels. A quad would then change with how many others its draw holds, and a part paint
    /// would no longer give what a whole one gives.
    static constexpr size_t MOST_QUADS_A_DRAW = 170;

    QuadBuffers();
    ~QuadBuffers();
    QuadBuffers(const QuadBuffers&) = delete;
    QuadBuffers& operator=(const QuadBuffers&) = delete;

    /// Binds the vertex array and the corner buffer: another user of the context may have bound its own.
    void bind() const;
    /// Lets the index buffer hold the triangles of at least that many quads. The buffers must be bound.
    void indexQuads(size_t quads);
    /// Draws that many quads of the corner buffer, from the `first`, in draws of at most `MOST_QUADS_A_DRAW`. The
    /// buffers must be bound.
    static void draw(size_t first, size_t count);

private:
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    size_t indexedQuads = 0;
};

} // namespace platform
