/*
 * Draws a texture as up to nine quads, so that its middle stretches while its borders keep their
 * size. Each axis is cut in three on its own, and the rows are then crossed with the columns to
 * give the quads. They are built in the constructor and again when a size changes, so drawing only
 * hands them on with the texture's buffer.
 */
#include "platform/controls/SlicedImage.h"

#include "platform/display/Texture.h"

#include <algorithm>

namespace platform {

namespace {

struct Slice {
    double source;
    double sourceLength;
    double place;
    double length;
};

/// Cuts one axis in three. The ends shrink together when they do not fit.
std::array<Slice, 3> slices(double natural, double leading, double middle, double wanted) {
    // A grid that reaches beyond the texture is cut back to it, so the trailing part cannot fall
    // below 0.
    leading = std::min(leading, natural);
    middle = std::min(middle, natural - leading);
    const double trailing = natural - leading - middle;
    // With 30 cut as 10, 10 and 10, a wanted 100 gives a shrink of 1 and a middle of 80; a wanted
    // 10 gives 0.5, two ends of 5 and no middle.
    const double shrink = wanted < leading + trailing ? std::max(0.0, wanted) / (leading + trailing) : 1;
    const double stretched = wanted - (leading + trailing) * shrink;
    // A stretched slice is sampled half a point inside, or its neighbours would smear into it.
    const double inset = stretched > middle && middle > 1 ? 0.5 : 0;
    return {Slice{0, leading, 0, leading * shrink},
            Slice{leading + inset, middle - 2 * inset, leading * shrink, stretched},
            Slice{leading + middle, trailing, leading * shrink + stretched, trailing * shrink}};
}

} // namespace

SlicedImage::SlicedImage(const Ref<Texture>& slicedTexture, const Rectangle& grid)
    : texture(slicedTexture), center(grid), extent(texture->get_width(), texture->get_height()) {
    rebuild();
}

Ref<SlicedImage> SlicedImage::horizontal(const Ref<Texture>& texture, double leading, double middle) {
    return make<SlicedImage>(texture, Rectangle(leading, 0, middle, texture->get_height()));
}

Ref<SlicedImage> SlicedImage::vertical(const Ref<Texture>& texture, double leading, double middle) {
    return make<SlicedImage>(texture, Rectangle(0, leading, texture->get_width(), middle));
}

void SlicedImage::set_width(double value) {
    if (std::exchange(extent.x, value) != value) {
        rebuild();
    }
}

void SlicedImage::set_height(double value) {
    if (std::exchange(extent.y, value) != value) {
        rebuild();
    }
}

void SlicedImage::rebuild() {
    quads.clear();
    for (const Slice& row : slices(texture->get_height(), center.y, center.height, extent.y)) {
        for (const Slice& column : slices(texture->get_width(), center.x, center.width, extent.x)) {
            const Rectangle place(column.place, row.place, column.length, row.length);
            // A cut along one axis leaves the outer slices of the other without length, so only
            // three quads remain.
            if (!place.empty()) {
                quads.push_back(makeQuad(
                    place, texture->coordinates({column.source, row.source, column.sourceLength, row.sourceLength})));
            }
        }
    }
}

std::optional<Rectangle> SlicedImage::measure(const Matrix& matrix) const {
    return matrix.apply(Rectangle(0, 0, extent.x, extent.y));
}

void SlicedImage::draw(DrawList& list, const DrawState& state) {
    // `measure` returns a rectangle in every case here, so it is read without a check.
    if (!measure(state.matrix)->intersected(list.get_clip()).empty()) {
        list.add(texture->get_buffer(), quads, state);
    }
}

} // namespace platform
