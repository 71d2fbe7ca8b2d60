#pragma once

#include "game/view/ui/tutorial/ArrowMc.h"

namespace game {

/// Where the arrow stands on the tutorial layer to point at one control, and which way it points.
struct TutorialPlace {
    /// How far the tip stays off its target at rest; a poke takes it 20 further, onto the control.
    static constexpr double GAP = 11;
    /// How far an upward tip reaches into the control above it.
    static constexpr double OVERLAP = 7;

    double x = 0;
    double y = 0;
    bool reverse = false;
    bool horizontal = false;

    /// Pointing down at a control whose top edge is at `top`.
    static constexpr TutorialPlace above(double left, double width, double top) {
        return {left + (width - ArrowMc::WIDTH) / 2, top - ArrowMc::LENGTH - GAP};
    }
    /// Pointing up at a control whose bottom edge is at `bottom`.
    static constexpr TutorialPlace below(double left, double width, double bottom) {
        return {left + (width - ArrowMc::WIDTH) / 2, bottom - OVERLAP, true};
    }
    /// Pointing right at a control of the Earth page's right-hand column.
    static constexpr TutorialPlace leftOf(double left, double top, double height) {
        return {left - ArrowMc::LENGTH - GAP, top + (height - ArrowMc::WIDTH) / 2, false, true};
    }
};

/// The places of the controls that the tutorial points at, in stage points. The nodes of the Earth field and the
/// planet's buildings are looked up where they stand instead.
namespace tutorial_places {

// The common page: buttons along the bottom, 150 x 72.
constexpr double BUTTON_WIDTH = 150;
constexpr double BUTTON_HEIGHT = 72;
constexpr double BOTTOM_BUTTON_TOP = 1183;

/// The header's mail button, 72 x 72 at (419, 99).
constexpr TutorialPlace MAIL_BUTTON{412, 164, true};
/// The message box: the top row's frame, and the back button at the bottom left.
constexpr TutorialPlace MAIL_TOP_ROW = TutorialPlace::below(45, 630, 418);
constexpr TutorialPlace MAIL_LIST_BACK = TutorialPlace::above(25, BUTTON_WIDTH, BOTTOM_BUTTON_TOP);
/// The mail's OK, centred at the bottom.
constexpr TutorialPlace MAIL_DETAIL_OK = TutorialPlace::above(285, BUTTON_WIDTH, BOTTOM_BUTTON_TOP);
/// The plate in the middle of the ship page's strip.
constexpr TutorialPlace STAGE_SELECTOR = TutorialPlace::above(232, 256, 846);

/// The node information's close button at (65, 1033).
constexpr TutorialPlace GRID_INFO_CLOSE{95, 900};
/// The Earth page's column of buttons, 200 x 98 from x 495.
constexpr TutorialPlace EARTH_MOVE = TutorialPlace::leftOf(495, 749, 98);
constexpr TutorialPlace EARTH_SEARCH = TutorialPlace::leftOf(495, 885, 98);
constexpr TutorialPlace EARTH_RETURN = EARTH_SEARCH;
constexpr TutorialPlace EARTH_BARRIER = TutorialPlace::leftOf(495, 1157, 98);
/// The decide button of the route dialog with one route: at (230, 92) of a 420-wide dialog centred at y 980. The arrow
/// comes up from below, since above the button stands the question.
constexpr TutorialPlace ROUTE_DECIDE = TutorialPlace::below(380, BUTTON_WIDTH, 1072 + BUTTON_HEIGHT);
/// The return confirmation's OK, whose place the dialog lays out to meet this arrow.
constexpr TutorialPlace RETURN_DIALOG_OK{535, 900};
constexpr TutorialPlace RETURN_RESULT_OK{315, 951, true};

/// The quest list: the top row of its panel at y 274, below a margin of 20.
constexpr TutorialPlace QUEST_TOP_ROW{315, 434, true};
/// The delivery page: the held box's Select button of the normal grade, and Report at the bottom right.
constexpr TutorialPlace QUEST_HAVE_SELECT = TutorialPlace::above(462, BUTTON_WIDTH, 835);
constexpr TutorialPlace QUEST_REPORT = TutorialPlace::above(545, BUTTON_WIDTH, BOTTOM_BUTTON_TOP);
/// The delivery result's OK, near the bottom of its box.
constexpr TutorialPlace QUEST_RESULT_OK = TutorialPlace::above(285, BUTTON_WIDTH, 771);

/// The recipe detail: its synthesis button, its back button, and material row k.
constexpr TutorialPlace LABO_SYNTHESIS = TutorialPlace::above(545, BUTTON_WIDTH, BOTTOM_BUTTON_TOP);
constexpr TutorialPlace LABO_DETAIL_BACK = TutorialPlace::above(63, 72, 1069);
constexpr TutorialPlace materialRow(int k) {
    return TutorialPlace::below(95, 600, 603 + 146 * k);
}
/// The roulette's start button, in the synthesis button's place.
constexpr TutorialPlace ROULETTE_START{575, 1050};
/// The synthesis result's OK at (285, 696).
constexpr TutorialPlace SYNTHESIS_RESULT_OK = TutorialPlace::below(285, BUTTON_WIDTH, 696 + BUTTON_HEIGHT);

} // namespace tutorial_places

} // namespace game
