/*
 * Builds the parts of a screen (pictures, frames, text, scroll panels) and runs nearly all of them
 * through one helper that positions, attaches and shows or hides them. Pictures and frame textures
 * come from the shared GameConfig::assetLoader, which therefore has to be set before a factory
 * that needs one is called. A missing picture throws before anything is attached to the parent, so
 * a failed call leaves the parent as it was. Card pictures are the exception and come back as
 * null.
 */
#include "game/component/PartsManager.h"

#include "game/asset/AssetLoader.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/Texture.h"

#include <stdexcept>

namespace game {

namespace {

// Returns the same reference it was given, so a factory can attach an object and go on setting its
// size or text in the next lines. The object must not be null, since it is dereferenced here.
template <class T>
Ref<T> placed(Sprite* parent, Ref<T> object, double x, double y, bool visible = true) {
    PartsManager::place(parent, object, x, y);
    object->set_visible(visible);
    return object;
}

// Passes a found picture through and turns a null one into an exception. The name serves only for
// the message.
template <class T>
Ref<T> required(Ref<T> picture, std::string_view name) {
    if (!picture) {
        throw std::invalid_argument("There is no picture named " + std::string(name) + ".");
    }
    return picture;
}

Ref<Texture> frameTexture(std::string_view name) {
    return required(GameConfig::assetLoader->texture(name), name);
}

} // namespace

// The position is set before the object joins the parent, and a null parent leaves it at moving.
void PartsManager::place(Sprite* parentObj, DisplayObject* object, double x, double y) {
    object->moveTo(x, y);
    if (parentObj != nullptr) {
        parentObj->addChild(object);
    }
}

// Changes x alone; y stays as it was. With `before` at x 10, 50 wide, and a gap of 5, the object
// lands at 10 + 50 + 5 = 65. Both objects should share a parent, because x counts from the
// parent's origin, and `before` needs its final place and width by now.
void PartsManager::placeAfter(DisplayObject* object, const DisplayObject* before, double gap) {
    object->set_x(before->get_x() + before->get_width() + gap);
}

Ref<Image> PartsManager::addImage(Sprite* parentObj, double x, double y, std::string_view str, bool visible) {
    return placed(parentObj, required(GameConfig::assetLoader->image(str), str), x, y, visible);
}

void PartsManager::addQuadImage(QuadBatch* batch, double x, double y, std::string_view str) {
    // The image is made without a parent, and this method holds it only for the length of this
    // statement.
    batch->addQuad(*addImage(nullptr, x, y, str));
}

Ref<Image> PartsManager::addItemImage(Sprite* parentObj, double x, double y, int id, std::string_view type) {
    // The message carries this fixed text instead of a picture name, so it does not tell which id
    // failed.
    return placed(parentObj, required(GameConfig::assetLoader->itemImage(id, type), "ItemIconNotImage"), x, y);
}

Ref<Image> PartsManager::addCardImage(Sprite* parentObj, double x, double y, int id, std::string_view type) {
    const Ref<Image> image = GameConfig::assetLoader->cardImage(id, type);
    // The null case has to be caught here, because the helper would dereference the missing image.
    return image ? placed(parentObj, image, x, y) : image;
}

Ref<Image> PartsManager::addToolImage(Sprite* parentObj, double x, double y, int id, std::string_view type) {
    return placed(parentObj, required(GameConfig::assetLoader->toolImage(id, type), "ItemIconNotImage"), x, y);
}

Ref<Sprite> PartsManager::addSprite(Sprite* parentObj, double x, double y, bool visible, bool touch) {
    auto layer = placed(parentObj, make<Sprite>(), x, y, visible);
    layer->set_touchable(touch);
    return layer;
}

Ref<SlicedImage> PartsManager::add9ScaleFrame(Sprite* parentObj, double x, double y, double width, double height,
                                              std::string_view str, const Rectangle& grid) {
    // The texture is looked up first, so a wrong name throws before a frame exists. The size is
    // set afterwards and stretches the frame from its picture's own size.
    auto frame = placed(parentObj, make<SlicedImage>(frameTexture(str), grid), x, y);
    frame->set_width(width);
    frame->set_height(height);
    return frame;
}

// Differs from add9ScaleFrame only in the default grid that the header gives it; a caller that
// passes its own grid gets the same result from either.
Ref<SlicedImage> PartsManager::add9ScaleFrame2(Sprite* parentObj, double x, double y, double width, double height,
                                               std::string_view str, const Rectangle& grid) {
    return add9ScaleFrame(parentObj, x, y, width, height, str, grid);
}

// Also add9ScaleFrame with another default grid.
Ref<SlicedImage> PartsManager::addListFrame(Sprite* parentObj, double x, double y, double width, double height,
                                            std::string_view str, const Rectangle& grid) {
    return add9ScaleFrame(parentObj, x, y, width, height, str, grid);
}

Ref<SlicedImage> PartsManager::addArrow(Sprite* parentObj, double x, double y, double height) {
    auto arrow = placed(parentObj, SlicedImage::vertical(frameTexture("LaboTopTreeArrow02"), 75, 15), x, y);
    // Only the height is set, so the width is left as the picture gave it.
    arrow->set_height(height);
    return arrow;
}

Ref<SlicedImage> PartsManager::addScale3Image(Sprite* parentObj, double x, double y, double px, double pwidth,
                                              double width, std::string_view str) {
    auto line = placed(parentObj, SlicedImage::horizontal(frameTexture(str), px, pwidth), x, y);
    line->set_width(width);
    return line;
}

Ref<TextBox> PartsManager::addTextBox(Sprite* parentObj, double x, double y, double width, double height, int size,
                                      Color color, std::string_view str, bool center) {
    const auto box = make<TextBox>(width, height, size, str, color);
    // The box is made first because centring needs its measured width. With `width` 300 and a box
    // 120 wide it begins at (300 - 120) / 2 = 90; a box wider than `width` would get a negative x
    // and stick out evenly on both sides.
    return placed(parentObj, box, center ? (width - box->get_width()) / 2 : x, y);
}

Ref<TextField> PartsManager::addTextField(Sprite* parentObj, double x, double y, double /*width*/, double /*height*/,
                                          int size, Color color, std::string_view str, TextAlign align) {
    auto field = placed(parentObj, make<TextField>(GameConfig::assetLoader->bitmapFont2, size, color), x, y);
    field->set_align(align);
    field->set_text(str);
    return field;
}

Ref<MarkTextBox> PartsManager::addMark(Sprite* parentObj, double x, double y, std::string_view str, bool visible) {
    return placed(parentObj, make<MarkTextBox>(30, 30, 30, str), x, y, visible);
}

Ref<ScrollContainer> PartsManager::addScrollPanel(Sprite* parentObj, double x, double y, double width, double height,
                                                  double topMargin) {
    auto panel = placed(parentObj, make<ScrollContainer>(width, height), x, y);
    panel->set_scrollsHorizontally(false);
    // `topMargin` pads only the top; the 30 points below the last item are fixed.
    panel->set_layout({.paddingTop = topMargin, .paddingBottom = 30});
    // The bar has no parent of its own until here, where it is handed to the panel.
    panel->setScrollBar(makeScrollBar("CommonScrollBackGround"), 4);
    return panel;
}

Ref<ScrollContainer> PartsManager::addCosmosScrollPanel(Sprite* parentObj, double x, double y, double width,
                                                        double height) {
    auto panel = placed(parentObj, make<ScrollContainer>(width, height), x, y);
    panel->set_decelerationRate(0.994);
    return panel;
}

Ref<SlicedImage> PartsManager::makeScrollBar(std::string_view str, const Rectangle& grid) {
    // Goes through the frame factory, so an unknown bar picture throws like any other frame. The
    // null parent leaves it to the caller to attach the bar.
    return add9ScaleFrame(nullptr, 0, 0, 8, 30, str, grid);
}

} // namespace game
