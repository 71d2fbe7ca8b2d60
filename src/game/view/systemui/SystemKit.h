#pragma once

#include "game/Prelude.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

/// What the native screens are made of. They work without the renderer, the atlases and the bitmap fonts, so their
/// pictures are files of their own and their texts are in a device font.
class SystemKit {
public:
    /// The colour that the game is dimmed with.
    static constexpr Color SHADE = 0x0A232D;
    static constexpr std::string_view PLAIN_FONT = "_ゴシック";
    /// How often the splash moves its pictures.
    static constexpr double TICK_MS = 1000.0 / 60;

    SystemKit() = delete;

    /// The title movie runs at 30 frames a second.
    static int movieFramesIn(double milliseconds) { return static_cast<int>(milliseconds * 30 / 1000); }

    /// Scales a 720 x 1280 frame to the screen's height and centres it; on a narrow screen it overflows both sides.
    static void fitToScreen(DisplayObject* frame, double screenWidth, double screenHeight);

    static Ref<Image> addBitmap(Sprite* parent, double x, double y, const std::string& name);
    /// A plate over the whole frame.
    static Ref<Quad> addBackdrop(Sprite* parent, Color color, double alpha = 1);
    static void addBorderedPlate(Sprite* parent, const Rectangle& area, Color fill, Color border, double alpha = 1);
    /// Selectable text that wraps at `width` and grows downward.
    static Ref<TextArea> addTextArea(Sprite* parent, double x, double y, double width, double size, Color color,
                                     std::string_view fonts = {});

    /// Makes the root view take or refuse touches, once there is one.
    static void setGameTouchable(bool value);
};

} // namespace game
