/*
 * Puts the staff roll in a scroll view under a fixed heading. The constructor builds everything
 * hidden; each init then returns to the top, clears the roll and starts it again. When the roll
 * reports that it is complete, validate has the scroller measure the longer content, and the close
 * button leads back to the top mode of the options.
 */
#include "game/view/ui/myhome/Credit.h"

#include "game/component/CommonPage.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/home/StaffRoll.h"
#include "game/view/ui/myhome/OptionTop.h"
#include "platform/controls/ScrollContainer.h"

namespace game {

namespace {

constexpr double SCROLLER_X = 27;
constexpr double SCROLLER_Y = 277;
constexpr double SCROLLER_WIDTH = 666;
// With its top at 277, the view ends at 1143.
constexpr double SCROLLER_HEIGHT = 866;
/// The roll is laid out on the stage's width; this shift puts its middle in the middle of the view.
constexpr double ROLL_SHIFT = -25;
constexpr double BOTTOM_MARGIN = 100;

} // namespace

Credit::Credit(Sprite* parent) {
    PartsManager::place(parent, this, 0, 0);
    set_visible(false);
    set_touchable(true);

    headLayer = PartsManager::addSprite(this, 0, 0);
    const auto heading = CommonPage::addTitle(headLayer, "OptionCreditLabelCredit");
    CommonPage::addLine(heading, CommonPage::TOP_LINE_Y - CommonPage::STRIP_Y);
    CommonPage::addFrame(headLayer);

    scroller = PartsManager::addScrollPanel(this, SCROLLER_X, SCROLLER_Y, SCROLLER_WIDTH, SCROLLER_HEIGHT);
    scroller->set_layout({.paddingLeft = ROLL_SHIFT, .paddingBottom = BOTTOM_MARGIN});
    container = make<Sprite>();
    scroller->get_content()->addChild(container);
    staffRoll = make<StaffRoll>(container, false);

    closeBt = CommonPage::addCloseButton(this, bind(this, &Credit::onBackPage));
}

void Credit::init() {
    scroller->set_verticalScrollPosition(0);
    // Listening starts before the roll does, so even a completion raised during init is caught.
    staffRoll->addEventListener(Event::COMPLETE, bind(this, &Credit::validate));
    staffRoll->clear();
    staffRoll->init();
}

void Credit::validate() {
    // Each init adds the listener again, so it is taken off after serving once.
    staffRoll->removeEventListener(Event::COMPLETE, bind(this, &Credit::validate));
    // Added again, the roll is measured again with its closing part.
    scroller->get_content()->addChild(container);
    scroller->validate();
}

void Credit::onBackPage() {
    PageManager::option->changeMode(OptionTop::TOP);
}

} // namespace game
