/*
 * Shows the tutorial's messages by id and sets everything that depends on them: the mask, the tap
 * listener, the continue marker, the ranking and the own home's buttons. textId is the way in and
 * takes one of three paths, for 0, for a marker id and for a real message. Saving runs alongside
 * and nothing waits for its answer.
 */
#include "game/view/ui/tutorial/MessageFrame.h"

#include "game/component/PartsManager.h"
#include "game/core/GameConfig.h"
#include "game/model/masters/MasterManager.h"
#include "game/model/transmission/ServiceResult.h"
#include "game/model/transmission/Transmission.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/myhome/MyHomeTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialStep.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

/// The ids that show no text: they stand for a step that only needs saving.
constexpr std::array MARKER_IDS{1, 201, 300, 305, 402, 706, 1101, 1111, 1299, 10811};
/// The arrival on Earth is saved as the message that greets it.
constexpr int EARTH_ARRIVAL_MARKER = 300;
// Saved in place of 300 because the tutorial's resume table knows 301 but not 300; a saved 300
// would resume at step 0.
constexpr int EARTH_ARRIVAL_MESSAGE = 301;

// The parts of the frame, from its top left corner.
constexpr Point CHARACTER_POS(560, 0);
constexpr Point FRAME_POS(15, 60);
constexpr Point TEXT_POS(45, 85);
constexpr double TEXT_WIDTH = 518;
constexpr double TEXT_HEIGHT = 108;
constexpr double TEXT_SIZE = 38;
constexpr Point NEXT_POS(640, 180);
constexpr double NEXT_DROP = 20;
constexpr double NEXT_SECONDS = 0.3;

} // namespace

MessageFrame::MessageFrame(Tutorial* owner, double x, double y) : tutorial(owner) {
    set_touchable(false);
    frame = PartsManager::addImage(this, FRAME_POS.x, FRAME_POS.y, "TutorialMessageFrameBlue");
    character = PartsManager::addImage(this, CHARACTER_POS.x, CHARACTER_POS.y, "TutorialMessageCharacter01");
    textField = PartsManager::addTextField(this, TEXT_POS.x, TEXT_POS.y, TEXT_WIDTH, TEXT_HEIGHT, TEXT_SIZE,
                                           GameConfig::COLOR_DEFAULT);
    textField->set_width(TEXT_WIDTH);
    next = PartsManager::addImage(this, NEXT_POS.x, NEXT_POS.y, "next", false);
    PartsManager::place(owner, this, x, y);
    set_visible(false);
}

bool MessageFrame::isMarker(int value) {
    return std::ranges::find(MARKER_IDS, value) != MARKER_IDS.end();
}

void MessageFrame::textId(bool replay, int value, bool plate, double plateAlpha, double y) {
    set_y(y);
    if (value == 0) {
        off(plate);
        return;
    }
    if (isMarker(value)) {
        set_visible(false);
        setPlate(plate);
        // A marker id takes no tap even when the mask is up, so the code that showed it has to
        // move the tutorial on.
        tutorial->set_isEventHandler(false);
        if (!replay) {
            writeProgress(value == EARTH_ARRIVAL_MARKER ? EARTH_ARRIVAL_MESSAGE : value);
        }
        showSurroundings(true);
        return;
    }

    const auto record = GameConfig::master->messageMaster.map.get(value);
    // The server's table is meant to hold every id; a missing one shows an empty frame rather than none, so that the
    // player can still tap on.
    textField->set_text(record ? std::string_view(record->message) : std::string_view());
    set_visible(true);
    setPlate(plate);
    // The caller can make the mask lighter but not darker than the default: 0.5 stays 0.5, while 1
    // becomes 0.8.
    tutorial->maskPlate->set_alpha(std::min(plateAlpha, DEFAULT_PLATE_ALPHA));
    if (!replay) {
        writeProgress(value);
    }
    showSurroundings(false);
    // The listener follows the mask: without a plate the message stays up and a tap does not
    // advance the step. Through set_isEventHandler this also starts or stops the continue marker.
    tutorial->set_isEventHandler(plate);
}

void MessageFrame::off(bool plate) {
    set_visible(false);
    setPlate(plate);
    tutorial->set_isEventHandler(false);
    showSurroundings(true);
}

void MessageFrame::writeProgress(int value) {
    GameConfig::transmission->tutorialServiceUpdateTutorial(value, bind(this, &MessageFrame::resultCallBack),
                                                            bind(this, &MessageFrame::faultCallBack));
}

bool MessageFrame::resultCallBack(const ServiceResult& /*answer*/) {
    // A refused save changes nothing here: the tutorial goes on, and the next save puts the progress right.
    PageManager::waitWindow->wait(false);
    return true;
}

void MessageFrame::faultCallBack(const Value& /*fault*/) {
    PageManager::waitWindow->wait(false);
}

void MessageFrame::start() {
    using enum Property;
    // A message may follow another while the marker is still bobbing. The old tween has to end
    // before the position is reset, or two tweens would move the same image.
    Tween::stop(tween);
    next->set_alpha(1);
    next->moveTo(NEXT_POS.x, NEXT_POS.y);
    tween = Tween::repeat(Tween::serial({
                              Tween::to(next, {{Y, NEXT_POS.y + NEXT_DROP}}, NEXT_SECONDS),
                              Tween::to(next, {{Y, NEXT_POS.y}}, NEXT_SECONDS),
                          }))
                ->play();
    next->set_visible(true);
}

void MessageFrame::stop() {
    Tween::stop(tween);
    next->set_visible(false);
}

void MessageFrame::setPlate(bool plate) {
    tutorial->maskPlate->set_visible(plate);
}

void MessageFrame::showSurroundings(bool value) {
    // Hiding and showing are not symmetrical. The ranking is hidden only from
    // FIRST_TUTORIAL_COMPLETE on, but is shown at any step; the buttons below switch at every
    // step. A ranking that does not exist yet is skipped.
    if (const auto& ranking = PageManager::home->ranking;
        ranking && (!value || tutorial->step >= TutorialStep::FIRST_TUTORIAL_COMPLETE)) {
        ranking->set_visible(value);
    }
    if (value) {
        PageManager::myHome->buttonOn();
    } else {
        PageManager::myHome->buttonOff();
    }
}

} // namespace game
