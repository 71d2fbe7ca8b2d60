/*
 * Opens and closes a list by starting its rows one after another. beginSlides records the
 * direction and the first row, advance paces the starts, and slideNextRow gives each row its own
 * slide until the window is covered or the rows run out. A timer then calls fastOpen or fastClose,
 * so the animated and the immediate ways end in the same state with the same event.
 */
#include "game/view/ui/common/ListScrollPanel.h"

#include "game/core/GameConfig.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace game {

namespace {

constexpr int LARGEST_SIDE = 1024;
constexpr int FRAMES_BETWEEN_ROWS = 4;

/// Counted in rows of the usual pitch, whatever pitch the page sets later.
int rowsInWindow(int height) {
    // A height of 800 gives 820 / 150 + 2 = 7.
    return height + 20 > LARGEST_SIDE ? LARGEST_SIDE : (height + 20) / 150 + 2;
}

} // namespace

ListScrollPanel::ListScrollPanel(Sprite* page, double x, double y, int width, int height, int /*gradationMode*/,
                                 int topMargin)
    : ItemPanel(page, x, y, std::min(width, LARGEST_SIDE), height, std::min(width, LARGEST_SIDE) - 8, topMargin),
      imageArea(addArea(false)), localHeightCount(rowsInWindow(height)) {}

void ListScrollPanel::init() {
    buildMask(22);
}

void ListScrollPanel::setItem(int index, const Ref<ListItemBase>& row) {
    // startPositionId comes from the latest transition, or is 0 before the first. With 0 and a
    // count of 7, rows 0 to 7 wait off to the right and later ones go straight to 0.
    const bool slidesIn = index >= startPositionId && index <= startPositionId + localHeightCount;
    row->restAt(slidesIn ? GameConfig::stageWidth : 0);
    row->set_y(index * itemHeightPitch);
    addLayersOf(*row);
    imageArea->addChild(row->imageSp);
}

void ListScrollPanel::startOpenTransition() {
    giveUpClosing();
    if (plates.empty()) {
        fastOpen();
        return;
    }
    // Rows that no slide reaches stay off to the left until fastOpen brings every row to 0.
    restRowsAt(-GameConfig::stageWidth);
    // The offset may be left over from a longer list.
    scroller->validate();
    // An offset of 450 at pitch 150 makes row 3 the top one, so the slides begin at row 2. At
    // offset 0 they begin at -1, where plateAt gives null and nothing moves.
    beginSlides(Motion::OPENING, topRow() - 1);
}

void ListScrollPanel::fastOpen() {
    giveUpClosing();
    stopSlides();
    restRowsAt(0);
    reportOpen();
}

void ListScrollPanel::startCloseTransition() {
    if (plates.empty()) {
        fastClose();
    } else if (motion != Motion::CLOSING) {
        beginSlides(Motion::CLOSING, topRow());
    }
}

void ListScrollPanel::fastClose() {
    stopSlides();
    restRowsAt(-GameConfig::stageWidth);
    // The rows are cleared before the event goes out, so a listener finds the list already empty.
    clearItems();
    reportClosed();
}

void ListScrollPanel::onSelect(const ListItemBase* row) {
    for (const Ref<ListItemBase>& plate : plates) {
        plate->set_isSelected(plate.get() == row);
    }
}

void ListScrollPanel::set_position(double value) {
    scroller->set_verticalScrollPosition(value);
}

void ListScrollPanel::dispose() {
    stopSlides();
    ItemPanel::dispose();
}

void ListScrollPanel::beginSlides(Motion kind, int firstRow) {
    stopSlides();
    motion = kind;
    startPositionId = firstRow;
    movingIndex = movingCounter = 0;
    Loop::displayClock().add(this);
}

void ListScrollPanel::stopSlides() {
    motion = Motion::NONE;
    Tween::stop(lastSlide);
}

void ListScrollPanel::giveUpClosing() {
    if (motion == Motion::CLOSING) {
        stopSlides();
        reportClosed();
    }
}

bool ListScrollPanel::advance(double /*seconds*/) {
    if (motion == Motion::NONE || lastSlide) {
        return false;
    }
    // Starts a row on the first call and on every fourth one after it.
    if (movingCounter++ % FRAMES_BETWEEN_ROWS == 0) {
        slideNextRow();
    }
    return true;
}

void ListScrollPanel::slideNextRow() {
    const bool isOpening = motion == Motion::OPENING;
    const int index = startPositionId + movingIndex;
    if (const Ref<ListItemBase> row = plateAt(index)) {
        if (isOpening) {
            row->moveIn();
        } else {
            row->moveOut();
        }
    }
    // An opening starts one row higher, so it takes one more.
    if (index + 1 >= std::ssize(plates) || movingIndex >= localHeightCount + (isOpening ? 1 : 0)) {
        // With a count of 7 and top row 3, an opening covers rows 2 to 10 and a closing rows 3 to
        // 10, unless the list ends sooner.
        const auto finish = isOpening ? &ListScrollPanel::fastOpen : &ListScrollPanel::fastClose;
        lastSlide = Tween::wait(ListItemBase::SLIDE_SECONDS)->onComplete(bind(this, finish))->play();
    }
    ++movingIndex;
}

void ListScrollPanel::restRowsAt(double x) {
    for (const Ref<ListItemBase>& row : plates) {
        row->restAt(x);
    }
}

} // namespace game
