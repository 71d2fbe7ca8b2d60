/*
 * Collects quads as runs of neighbours that share a pixel buffer, already transformed into the
 * batch's own space, and hands each run to the draw list in one call. Everything comes in through
 * append, which also keeps extent as the union of the bounds of the stored quads.
 */
#include "platform/display/QuadBatch.h"

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace platform {

void QuadBatch::reset() {
    runs.clear();
    extent.reset();
}

void QuadBatch::addQuad(const Quad& quad) {
    append(quad.get_buffer(), {&quad.get_corners(), 1}, quad.get_transform(), quad.get_alpha());
}

void QuadBatch::addQuadBatch(const QuadBatch& batch) {
    for (const Run& run : batch.runs) {
        append(run.buffer, run.quads, batch.get_transform(), batch.get_alpha());
    }
}

void QuadBatch::append(PixelBuffer* buffer, std::span<const QuadCorners> quads, const Matrix& matrix, double alpha) {
    // Only the last run may grow, because joining an earlier one would change the drawing order:
    // buffers A, B, A make three runs.
    if (runs.empty() || runs.back().buffer.get() != buffer) {
        runs.push_back({buffer, {}});
    }
    for (QuadCorners quad : quads) {
        transformQuad(quad, {matrix, alpha});
        extent = extent ? extent->united(boundsOf(quad)) : boundsOf(quad);
        runs.back().quads.push_back(quad);
    }
}

int QuadBatch::get_numQuads() const {
    size_t count = 0;
    for (const Run& run : runs) {
        count += run.quads.size();
    }
    return static_cast<int>(count);
}

std::optional<Rectangle> QuadBatch::measure(const Matrix& matrix) const {
    return extent ? std::optional(matrix.apply(*extent)) : std::nullopt;
}

void QuadBatch::draw(DrawList& list, const DrawState& state) {
    if (!extent || state.matrix.apply(*extent).intersected(list.get_clip()).empty()) {
        return;
    }
    for (const Run& run : runs) {
        list.add(run.buffer, run.quads, state);
    }
}

} // namespace platform
