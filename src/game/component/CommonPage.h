#pragma once

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"

namespace game {

/// The furniture that most pages share, each piece at its usual place: the title strip under the header, a line, the
/// large frame, and the buttons along the bottom. A page takes the pieces that it needs.
class CommonPage {
public:
    static constexpr double LEFT = 25;
    static constexpr double WIDTH = 670;
    static constexpr double STRIP_Y = 195;
    static constexpr double TOP_LINE_Y = 256;
    static constexpr double FRAME_Y = 275;
    static constexpr double FRAME_HEIGHT = 870;
    static constexpr double BOTTOM_LINE_Y = 1164;
    static constexpr double BUTTON_Y = 1183;
    /// Where a 150-wide button stands in the middle and at the right.
    static constexpr double MIDDLE_BUTTON_X = 285;
    static constexpr double RIGHT_BUTTON_X = 545;

    CommonPage() = delete;

    /// The strip with a title picture centred on it, as one untouchable layer.
    static Ref<Sprite> addTitle(Sprite* parent, std::string_view titleImage, double y = STRIP_Y);
    /// The strip with a title written on it in blue.
    static Ref<Sprite> addTitleText(Sprite* parent, std::string_view title, double y = STRIP_Y);
    static Ref<Image> addLine(Sprite* parent, double y = TOP_LINE_Y);
    static Ref<SlicedImage> addFrame(Sprite* parent, double y = FRAME_Y, double height = FRAME_HEIGHT);

    static Ref<SimpleButton> addBackButton(Sprite* parent, const Listener& callBack, double y = BUTTON_Y);
    static Ref<SimpleButton> addCloseButton(Sprite* parent, const Listener& callBack, double y = BUTTON_Y);
    /// The green button at the right that does what the page is for.
    static Ref<SimpleButton> addActionButton(Sprite* parent, std::string_view icon, const Listener& callBack,
                                             double y = BUTTON_Y);

    /// Centres an object across the stage, or across `width` from its parent's origin.
    static void center(DisplayObject* object, double width = GameConfig::stageWidth);
};

} // namespace game
