#pragma once

#include "platform/display/DrawList.h"

namespace platform {

class Texture;

/// A texture cut in nine by `grid`, the part that stretches; the corners keep their size unless there is no room for
/// them. Setting the width or the height resizes it.
class SlicedImage : public DisplayObject {
public:
    SlicedImage(const Ref<Texture>& slicedTexture, const Rectangle& grid);

    /// Cut in three along one axis: `leading` points stay, the next `middle` stretch, the rest stay.
    static Ref<SlicedImage> horizontal(const Ref<Texture>& texture, double leading, double middle);
    static Ref<SlicedImage> vertical(const Ref<Texture>& texture, double leading, double middle);

    const Ref<Texture>& get_texture() const { return texture; }
    void set_width(double value) override;
    void set_height(double value) override;

    std::optional<Rectangle> measure(const Matrix& matrix) const override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    void rebuild();

    Ref<Texture> texture;
    Rectangle center;
    Point extent;
    std::vector<QuadCorners> quads;
};

} // namespace platform
