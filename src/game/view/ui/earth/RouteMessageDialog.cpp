/*
 * Builds a framed message box with three labels and five buttons, and shows the part of them that
 * suits the number of routes. confirm() arranges and opens the box, while taps pass through the
 * handlers to callback slots that the owner fills. The handlers don't close the box themselves;
 * that is left to a call of close().
 */
#include "game/view/ui/earth/RouteMessageDialog.h"

#include "game/component/PartsManager.h"
#include "game/view/fieldMap/FieldMap.h"
#include "platform/controls/SlicedImage.h"
#include "platform/display/Image.h"

namespace game {

namespace {

struct Layout {
    /// Of "EarthInfoLabelA", "EarthInfoLabelB" and "EarthInfoLabelC".
    int label;
    Point size;
};

/// By mode: no route, one route, several routes.
constexpr std::array<Layout, 3> LAYOUTS{{{2, {420, 190}}, {1, {420, 190}}, {0, {520, 230}}}};
constexpr double LABEL_Y = 38;
// The centring in confirm() assumes this width: the lone button in the 420-wide frame lands at
// (420 - 150) / 2 = 135.
constexpr double BUTTON_WIDTH = 150;

// Lets a slot stay empty: the tap then does nothing.
void call(const Callback<>& slot) {
    if (slot) {
        slot();
    }
}

} // namespace

void RouteMessageDialog::build(Sprite* parent) {
    PartsManager::place(parent, this, 0, 0);
    frame = PartsManager::add9ScaleFrame(this, 0, 0, 420, 190, "EarthRouteMessageFrameBlue", {10, 10, 80, 80});
    labels = {PartsManager::addImage(this, 0, LABEL_Y, "EarthInfoLabelA"),
              PartsManager::addImage(this, 0, LABEL_Y, "EarthInfoLabelB"),
              PartsManager::addImage(this, 0, LABEL_Y, "EarthInfoLabelC")};
    // The buttons are bound to handlers that read their slot at the moment of the tap, so
    // callbacks can be replaced between openings without rebuilding the buttons.
    leftBt = make<SimpleButton>(this, 20, 20, "", "EarthRouteLeft", bind(this, &RouteMessageDialog::onLeft));
    rightBt = make<SimpleButton>(this, 0, 20, "", "EarthRouteRight", bind(this, &RouteMessageDialog::onRight));
    cancelBt = make<SimpleButton>(this, 0, 0, "CommonBtCancel", "CommonBtRed150x72",
                                  bind(this, &RouteMessageDialog::onCancel));
    decideBt =
        make<SimpleButton>(this, 0, 0, "CommonBtOk", "CommonBtGreen150x72", bind(this, &RouteMessageDialog::onDecide));
    confirmBt =
        make<SimpleButton>(this, 0, 0, "CommonBtOk", "CommonBtGreen150x72", bind(this, &RouteMessageDialog::onConfirm));
    // Comes last because it touches the labels and buttons made above; it also leaves the box
    // open.
    confirm(0);
}

void RouteMessageDialog::confirm(int mode, Point /*point*/) {
    // A mode outside 0 to 2 keeps the previous arrangement, but the box is still placed and
    // opened.
    if (mode >= 0 && mode < static_cast<int>(LAYOUTS.size())) {
        const Layout& layout = LAYOUTS[mode];
        for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
            labels[i]->set_visible(i == layout.label);
        }
        const Ref<Image>& label = labels[layout.label];
        label->set_x((layout.size.x - label->get_width()) / 2);
        setSize(layout.size.x, layout.size.y);

        leftBt->set_visible(mode == 2);
        rightBt->set_visible(mode == 2);
        cancelBt->set_visible(mode != 0);
        decideBt->set_visible(mode != 0);
        confirmBt->set_visible(mode == 0);
        if (mode == 0) {
            confirmBt->moveTo((layout.size.x - BUTTON_WIDTH) / 2, 92);
        } else if (mode == 1) {
            cancelBt->moveTo(40, 92);
            decideBt->moveTo(230, 92);
        } else {
            rightBt->moveTo(layout.size.x - 20 - rightBt->get_width(), 20);
            cancelBt->moveTo(90, 130);
            decideBt->moveTo(280, 130);
        }
    }
    // Reads the frame's width, so it must follow setSize(); otherwise the box would be centred for
    // the previous mode's size.
    moveTo((GameConfig::stageWidth - frame->get_width()) / 2, GameConfig::stageHeight - 300);
    open();
}

void RouteMessageDialog::setSize(double width, double height) {
    frame->set_width(width);
    frame->set_height(height);
}

void RouteMessageDialog::open() {
    isOpen = true;
    set_visible(true);
}

// Also releases the enemy pause on the field map, so the map must exist by then. open() does not
// set that pause.
void RouteMessageDialog::close() {
    isOpen = false;
    set_visible(false);
    GameConfig::fieldMap->enemyPause(false);
}

void RouteMessageDialog::onLeft() {
    call(leftBtCallback);
}

void RouteMessageDialog::onRight() {
    call(rightBtCallback);
}

void RouteMessageDialog::onCancel() {
    call(cancelBtCallback);
}

void RouteMessageDialog::onDecide() {
    call(decideBtCallback);
}

void RouteMessageDialog::onConfirm() {
    call(confirmBtCallback);
}

} // namespace game
