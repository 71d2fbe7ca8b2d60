/*
 * Shows that a painter keeps the texture it made for a version of a buffer, by changing the pixels
 * without telling the buffer. Two paths are compared: the usual screenshot and a whole repaint,
 * which can be asked to start with a new painter.
 */
#include "platform/StageFixture.h"
#include "platform/display/Image.h"
#include "platform/display/Texture.h"
#include "platform/render/Picture.h"

namespace platform {
namespace {

using HeadlessPaint = StageFixture;

TEST_F(HeadlessPaint, OnlyAPainterMadeAnewSeesPixelsChangedWithoutANewVersion) {
    const auto buffer = make<PixelBuffer>();
    buffer->width = buffer->height = 4;
    const auto fill = [&](std::uint8_t red, std::uint8_t blue) {
        buffer->data.clear();
        for (int i = 0; i < 16; ++i) {
            buffer->data.insert(buffer->data.end(), {red, 0, blue, 255});
        }
    };
    fill(255, 0);
    place(root, make<Image>(make<Texture>(buffer, Rectangle(0, 0, 4, 4), 1)))->set_scale(10);
    host.step();
    EXPECT_EQ(host.screenshot().at(20, 20), 0xFF0000U);
    // This first whole repaint matters: it gives that painter a red texture to hold on to.
    EXPECT_EQ(host.paintWhole().at(20, 20), 0xFF0000U);

    // The version is left as it was, so both painters take their textures as current.
    fill(0, 255);
    host.step();
    EXPECT_EQ(host.screenshot().at(20, 20), 0xFF0000U) << "the painter keeps the texture of that version";
    EXPECT_EQ(host.paintWhole().at(20, 20), 0xFF0000U) << "so does the one that paints whole";
    EXPECT_EQ(host.paintWhole(true).at(20, 20), 0x0000FFU);
    EXPECT_EQ(host.paintWhole().at(20, 20), 0x0000FFU) << "the new painter is kept";
}

} // namespace
} // namespace platform
