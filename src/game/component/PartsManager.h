#pragma once

#include "game/component/text/MarkTextBox.h"
#include "game/component/text/TextBox.h"
#include "platform/controls/SlicedImage.h"
#include "platform/display/Image.h"

namespace game {

/// Makes the display objects of a screen: each is placed at (x, y) and put on top in its parent.
/// A picture or frame name that does not exist is a slip in the caller, and throws.
class PartsManager {
public:
    PartsManager() = delete;

    /// Without a parent the image is only made and placed.
    static Ref<Image> addImage(Sprite* parentObj, double x, double y, std::string_view str, bool visible = true);
    static void addQuadImage(QuadBatch* batch, double x, double y, std::string_view str);
    /// `type` is the look: "_n", or "_h" for the greyed one.
    static Ref<Image> addItemImage(Sprite* parentObj, double x, double y, int id, std::string_view type = "_n");
    /// Null for a card type without a picture.
    static Ref<Image> addCardImage(Sprite* parentObj, double x, double y, int id, std::string_view type = "_n");
    static Ref<Image> addToolImage(Sprite* parentObj, double x, double y, int id, std::string_view type = "_n");

    /// An empty layer. Buttons in it work only when `touch` is true.
    static Ref<Sprite> addSprite(Sprite* parentObj, double x, double y, bool visible = true, bool touch = false);

    /// `grid` is the part of the frame picture that stretches. Without a parent the frame is only made and placed.
    static Ref<SlicedImage> add9ScaleFrame(Sprite* parentObj, double x, double y, double width, double height,
                                           std::string_view str, const Rectangle& grid = {10, 10, 10, 10});
    static Ref<SlicedImage> add9ScaleFrame2(Sprite* parentObj, double x, double y, double width, double height,
                                            std::string_view str, const Rectangle& grid = {20, 20, 64, 64});
    static Ref<SlicedImage> addListFrame(Sprite* parentObj, double x, double y, double width, double height,
                                         std::string_view str, const Rectangle& grid = {100, 10, 10, 58});
    /// The recipe tree's arrow, stretched to `height`.
    static Ref<SlicedImage> addArrow(Sprite* parentObj, double x, double y, double height);
    /// A separator: `px` points stay, the next `pwidth` stretch.
    static Ref<SlicedImage> addScale3Image(Sprite* parentObj, double x, double y, double px = 65, double pwidth = 8,
                                           double width = 100, std::string_view str = "LaboRouletteCardLine");

    /// With `center` the text is centred in `width`, counted from the parent's origin, and `x` plays no part.
    static Ref<TextBox> addTextBox(Sprite* parentObj, double x, double y, double width, double height, int size = 20,
                                   Color color = GameConfig::COLOR_DEFAULT, std::string_view str = {},
                                   bool center = false);
    /// Text in the second font. It grows with its text, whatever `width` and `height` say.
    static Ref<TextField> addTextField(Sprite* parentObj, double x, double y, double width, double height,
                                       int size = 20, Color color = GameConfig::COLOR_DEFAULT,
                                       std::string_view str = {}, TextAlign align = TextAlign::LEFT);
    /// One character of `IconCharacterType`. Without a parent the mark is only made and placed.
    static Ref<MarkTextBox> addMark(Sprite* parentObj, double x, double y, std::string_view str, bool visible = true);

    /// A vertical scroller with a scroll bar. Its items go into its `get_content()`.
    static Ref<ScrollContainer> addScrollPanel(Sprite* parentObj, double x, double y, double width, double height,
                                               double topMargin = 0);
    /// A scroller without bars that comes to rest quickly.
    static Ref<ScrollContainer> addCosmosScrollPanel(Sprite* parentObj, double x, double y, double width,
                                                     double height);
    static Ref<SlicedImage> makeScrollBar(std::string_view str, const Rectangle& grid = {0, 5, 8, 20});

    /// Puts an object at (x, y), on top in `parentObj` when there is one.
    static void place(Sprite* parentObj, DisplayObject* object, double x, double y);
    /// Moves `object` so that it begins `gap` points behind the right edge of `before`.
    static void placeAfter(DisplayObject* object, const DisplayObject* before, double gap);
};

} // namespace game
