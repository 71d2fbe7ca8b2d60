/*
 * Builds the shared parts of a page from fixed coordinates, handing the drawing to PartsManager
 * and the buttons to SimpleButton. The functions keep no state; each adds its piece to the given
 * parent and returns it.
 */
#include "game/component/CommonPage.h"

#include <cmath>

namespace game {

namespace {

constexpr double TITLE_DROP = 11;

// The layer stands at x 0, so centring a title inside it also centres it in the parent.
Ref<Sprite> addStrip(Sprite* parent, double y) {
    auto strip = PartsManager::addSprite(parent, 0, y);
    PartsManager::addImage(strip, 53, 0, "BarTopLabelBackGround");
    return strip;
}

} // namespace

Ref<Sprite> CommonPage::addTitle(Sprite* parent, std::string_view titleImage, double y) {
    auto strip = addStrip(parent, y);
    center(PartsManager::addImage(strip, 0, TITLE_DROP, titleImage));
    return strip;
}

Ref<Sprite> CommonPage::addTitleText(Sprite* parent, std::string_view title, double y) {
    auto strip = addStrip(parent, y);
    center(PartsManager::addTextBox(strip, 0, TITLE_DROP, 100, 38, 38, GameConfig::COLOR_BLUE, title));
    return strip;
}

Ref<Image> CommonPage::addLine(Sprite* parent, double y) {
    return PartsManager::addImage(parent, LEFT, y, "CommonPartitionLine");
}

Ref<SlicedImage> CommonPage::addFrame(Sprite* parent, double y, double height) {
    return PartsManager::add9ScaleFrame(parent, LEFT, y, WIDTH, height, "CommonFrameBlue");
}

// The close button has the same default place, so a page takes one or the other.
Ref<SimpleButton> CommonPage::addBackButton(Sprite* parent, const Listener& callBack, double y) {
    return make<SimpleButton>(parent, LEFT, y, "CommonBtGoBack", "CommonBtBlue150x72", callBack);
}

Ref<SimpleButton> CommonPage::addCloseButton(Sprite* parent, const Listener& callBack, double y) {
    return make<SimpleButton>(parent, LEFT, y, "CommonBtClose", "CommonBtBlue150x72", callBack);
}

Ref<SimpleButton> CommonPage::addActionButton(Sprite* parent, std::string_view icon, const Listener& callBack,
                                              double y) {
    // At x 545 a 150-wide button ends at 695, level with the frame's right edge (25 + 670).
    return make<SimpleButton>(parent, RIGHT_BUTTON_X, y, icon, "CommonBtGreen150x72", callBack);
}

void CommonPage::center(DisplayObject* object, double width) {
    // Uses the width at the time of the call, and rounds to a whole coordinate: 101 wide in 670
    // gives 284.5, so 285.
    object->set_x(std::round((width - object->get_width()) / 2));
}

} // namespace game
