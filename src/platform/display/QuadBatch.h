#pragma once

#include "platform/display/DrawList.h"

namespace platform {

class Quad;

/// Many quads as one object. It holds copies, so the originals can be moved and added again.
class QuadBatch : public DisplayObject {
public:
    void reset();
    /// Copies a quad or an image as it now stands: position, scale, rotation and alpha.
    void addQuad(const Quad& quad);
    /// Copies another batch as it now stands.
    void addQuadBatch(const QuadBatch& batch);
    int get_numQuads() const;

    std::optional<Rectangle> measure(const Matrix& matrix) const override;
    void draw(DrawList& list, const DrawState& state) override;

protected:
    void append(PixelBuffer* buffer, std::span<const QuadCorners> quads, const Matrix& matrix = {}, double alpha = 1);

private:
    struct Run {
        Ref<PixelBuffer> buffer;
        std::vector<QuadCorners> quads;
    };

    std::vector<Run> runs;
    std::optional<Rectangle> extent;
};

} // namespace platform
