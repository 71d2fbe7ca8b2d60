/*
 * Makes the plain parts that native screens are put together from: pictures, plates and text
 * fields, each hung on the parent that is passed in. Callers place these in the fixed units of the
 * stage, and `fitToScreen` maps that frame onto the real screen.
 */
#include "game/view/systemui/SystemKit.h"

#include "game/component/PartsManager.h"
#include "game/view/ui/MainView.h"
#include "platform/controls/TextArea.h"
#include "platform/display/Font.h"
#include "platform/display/Shape.h"
#include "platform/display/Texture.h"
#include "platform/host/Host.h"

namespace game {

void SystemKit::fitToScreen(DisplayObject* frame, double screenWidth, double screenHeight) {
    // The height alone sets the scale. For a 720 x 1280 stage, a 1536 x 2048 screen gives 1.6 and
    // x = (1536 - 1152) / 2 = 192; a narrower screen makes x negative.
    const double scale = screenHeight / GameConfig::stageHeight;
    frame->set_scale(scale);
    frame->moveTo((screenWidth - GameConfig::stageWidth * scale) / 2, 0);
}

Ref<Image> SystemKit::addBitmap(Sprite* parent, double x, double y, const std::string& name) {
    auto bitmap = make<Image>(Texture::fromPngFile(Host::current().resourcePath("native/" + name + ".png"), name));
    PartsManager::place(parent, bitmap, x, y);
    return bitmap;
}

Ref<Quad> SystemKit::addBackdrop(Sprite* parent, Color color, double alpha) {
    auto backdrop = make<Quad>(GameConfig::stageWidth, GameConfig::stageHeight, color);
    backdrop->set_alpha(alpha);
    parent->addChild(backdrop);
    return backdrop;
}

void SystemKit::addBorderedPlate(Sprite* parent, const Rectangle& area, Color fill, Color border, double alpha) {
    const auto plate = make<Shape>();
    plate->fillRectangle(area, fill, alpha);
    // Drawn after the fill, so that the border lies on top. `alpha` is given to the fill only.
    plate->strokeRectangle(area, 2, border);
    parent->addChild(plate);
}

Ref<TextArea> SystemKit::addTextArea(Sprite* parent, double x, double y, double width, double size, Color color,
                                     std::string_view fonts) {
    auto area = make<TextArea>(Host::current().deviceFont(fonts), size, color);
    area->set_width(width);
    PartsManager::place(parent, area, x, y);
    return area;
}

void SystemKit::setGameTouchable(bool value) {
    // Without a main view the request is dropped, not kept for a view that is made later.
    if (GameConfig::mainView) {
        GameConfig::mainView->set_touchable(value);
    }
}

} // namespace game
