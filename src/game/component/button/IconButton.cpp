/*
 * Composes an icon and a label picture into one face, measures where the label goes from the
 * resting pictures, and installs one such face for the default look and one for the disabled look.
 * The background comes from the base class, and a trigger event runs the callback.
 */
#include "game/component/button/IconButton.h"

#include "game/component/PartsManager.h"

namespace game {

IconButton::IconButton(Sprite* parentObj, double x, double y, double labelWidth, double iconMargin,
                       std::string_view icon, std::string_view str, std::string_view back, const Listener& onTap,
                       double strMarginY)
    : callBack(onTap) {
    PartsManager::place(parentObj, this, x, y);
    // A pressed background that has to stand for a missing greyed one is faded here, where the
    // default would show it at full strength.
    setBackFaces(back, FADED_ALPHA);
    addEventListener(Event::TRIGGERED, bind(this, &IconButton::onTriggered));

    const Ref<Image> iconImage = findFace(icon, {"_n", "_t", ""});
    const Ref<Image> label = findFace(str, {"_n", "_t", ""});
    const Point taken = iconImage ? Point(iconMargin + iconImage->get_width(), iconImage->get_height()) : Point();
    const Point labelSize = label ? Point(label->get_width(), label->get_height()) : Point();
    // With `labelWidth` 200, `iconMargin` 10, an icon of 40 x 40 and a label of 80 x 20, the icon
    // takes 50, so x is (200 - 50 - 80) / 2 + 50 = 85 and y is (40 - 20) / 2 = 10. A missing
    // picture counts as zero size.
    const Point labelPlace((labelWidth - taken.x - labelSize.x) / 2 + taken.x,
                           strMarginY > 0 ? strMarginY : (taken.y - labelSize.y) / 2);

    const auto compose = [&](const Ref<Image>& faceIcon, const Ref<Image>& faceLabel) {
        auto face = make<Sprite>();
        // An unseen strut, so that the face is as wide as the room that the label was centred in.
        const auto strut = make<Quad>(labelWidth, 10, 0x000000);
        strut->set_alpha(0);
        face->addChild(strut);
        if (faceIcon) {
            PartsManager::place(face, faceIcon, iconMargin, 0);
        }
        if (faceLabel) {
            PartsManager::place(face, faceLabel, labelPlace.x, labelPlace.y);
        }
        return face;
    };
    setIcon(ButtonLook::DEFAULT, compose(iconImage, label));
    // The greyed label reuses the place measured for the resting one, so it keeps its left edge
    // even if its picture has another size.
    setIcon(ButtonLook::DISABLED, compose(findFace(icon, {"_h", ""}), findFace(str, {"_h", ""})));
}

} // namespace game
