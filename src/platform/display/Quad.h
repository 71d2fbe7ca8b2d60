#pragma once

#include "platform/display/DrawList.h"

namespace platform {

/// A rectangle of one colour. It takes touches even at alpha 0.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = 0xFFFFFF);

    Color get_color() const { return tint; }
    void set_color(Color value);
    /// Fades the quad from its top edge to its bottom edge.
    void setVerticalFade(double topAlpha, double bottomAlpha);

    /// The corners in the quad's own space, and the pixels that they show (null for plain colour).
    const QuadCorners& get_corners() const { return corners; }
    virtual PixelBuffer* get_buffer() const { return nullptr; }

    std::optional<Rectangle> measure(const Matrix& matrix) const override;
    void draw(DrawList& list, const DrawState& state) override;

protected:
    Quad(double width, double height, const Rectangle& textureCoordinates);

private:
    void rebuild();

    Rectangle area;
    Rectangle coordinates;
    Color tint = 0xFFFFFF;
    double alphaAtTop = 1;
    double alphaAtBottom = 1;
    QuadCorners corners;
};

} // namespace platform
