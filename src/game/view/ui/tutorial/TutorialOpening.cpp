// The opening tutorial: from the prologue to a named player who has made one trip to Earth and delivered one quest.

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/model/datas/PlayerStatus.h"
#include "game/model/datas/UserData.h"
#include "game/view/character/EnemyUnit.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/fieldMap/node/EnemyRoute.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "game/view/ui/MainView.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/bar/BarTop.h"
#include "game/view/ui/bar/QuestComplete.h"
#include "game/view/ui/bar/QuestDetail.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/Zevudize.h"
#include "game/view/ui/mail/MailDetail.h"
#include "game/view/ui/mail/MailList.h"
#include "game/view/ui/myhome/NameInput.h"
#include "game/view/ui/ship/ShipTop.h"
#include "game/view/ui/tutorial/MessageFrame.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "game/view/ui/tutorial/TutorialPlaces.h"
#include "platform/base/Loop.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr double WHITE_OUT_SECONDS = 3;
/// From the top corner of a cell to the middle of its diamond.
constexpr double NODE_MIDDLE = 22;

/// Light masks leave the Earth field in view beneath the first messages.
constexpr double FAINT = 0.2;
// The mask is then invisible but still keeps taps from the pages.
constexpr double CLEAR = 0;

/// The topmost button with that face among what `root` shows. The root itself may still be opening.
SimpleButton* findButton(const DisplayObject* root, std::string_view icon, SimpleButton* best = nullptr) {
    // A cast of null gives null, so a page that does not exist yet ends the search with `best`, as
    // does an object that can have no children. At the top call that is null, and pointAtButton
    // falls back on its fixed place.
    const auto* sprite = dynamic_cast<const Sprite*>(root);
    if (sprite == nullptr) {
        return best;
    }
    for (const auto& child : sprite->get_children()) {
        // A hidden child is skipped with everything below it, so a button in a closed panel is not
        // found even if its own flag says visible.
        if (!child->get_visible()) {
            continue;
        }
        auto* button = dynamic_cast<SimpleButton*>(child.get());
        // Both bounds are taken against the same null target, which makes heights from different
        // containers comparable. With matching buttons at y 300 and then y 120 the second wins; at
        // equal heights the one found first stays.
        if (button != nullptr && button->icon == icon &&
            (best == nullptr || button->getBounds(nullptr).y < best->getBounds(nullptr).y)) {
            best = button;
        }
        // `best` is handed down and back, so the comparison runs over the whole tree and not just
        // among brothers.
        best = findButton(child.get(), icon, best);
    }
    return best;
}

// The first enemy of the field is the one that the two scripted walks belong to. The result is
// null while the field has no enemies, so callers test it; the field map itself must exist.
Ref<EnemyUnit> scriptedEnemy() {
    const auto& enemies = GameConfig::fieldMap->enemys;
    return enemies.empty() ? nullptr : enemies.front();
}

} // namespace

// The arrow.

void Tutorial::pointAt(double x, double y, bool reverse, bool horizontal, bool play) {
    // The position is in the tutorial's own space. The arrow takes `play` before `reverse` and
    // `horizontal`, while this method takes it last; all three are bool, so a mix-up would compile
    // without a word.
    arrow->set(this, x, y, 1, play, reverse, horizontal);
}

void Tutorial::pointAt(const TutorialPlace& place, bool play) {
    arrow->set(this, place.x, place.y, 1, play, place.reverse, place.horizontal);
}

// Hangs the arrow on the planet's layer instead of the tutorial, so that it moves with the
// building. If the building or the layer is missing, the arrow stays as it was.
void Tutorial::pointAtBuilding(const Ref<SimpleButton>& building) {
    // The planet is shown at nine tenths; the arrow grows by as much on it, so that it looks its own size.
    const Ref<Sprite>& layer = PageManager::zevudize->batchLayer;
    if (!building || !layer) {
        return;
    }
    // At nine tenths this is about 1.11. The arrow's width, its length and the gap are all
    // multiplied by it, because they are measured here in units of the shrunken layer: a gap of 9
    // becomes 10 there and is seen as 9 again.
    const double scale = 1 / Zevudize::RESTING_SCALE;
    const Rectangle bounds = building->getBounds(layer);
    // Centres the arrow over the building. With bounds from x 100, 200 wide, and a scaled arrow 60
    // wide, it starts at 100 + (200 - 60) / 2 = 170.
    arrow->set(layer, bounds.x + (bounds.width - ArrowMc::WIDTH * scale) / 2,
               bounds.y - (ArrowMc::LENGTH + TutorialPlace::GAP) * scale, scale, true);
}

// Measures the real button, so the arrow fits even where the layout varies. When a button is
// found, `place` decides only the side: reversed puts the arrow below the button, otherwise it
// goes above. The coordinates of `place` count only when there is no button.
void Tutorial::pointAtButton(Sprite* page, std::string_view icon, const TutorialPlace& place) {
    const SimpleButton* button = findButton(page, icon);
    if (button == nullptr) {
        pointAt(place);
        return;
    }
    const Rectangle bounds = button->getBounds(this);
    if (place.reverse) {
        pointAt(TutorialPlace::below(bounds.x, bounds.width, bounds.y + bounds.height));
    } else {
        pointAt(TutorialPlace::above(bounds.x, bounds.width, bounds.y));
    }
}

// The field map must exist, but its node map, the node and the figures' layer may be missing. The
// arrow is then parked, so that it does not go on pointing at the target of an earlier step.
void Tutorial::pointAtNode(int nodeId) {
    const FieldMap& field = *GameConfig::fieldMap;
    const auto node = field.nowNodeMap ? field.nowNodeMap->nodeById(nodeId) : nullptr;
    if (!node || !field.character) {
        parkArrow();
        return;
    }
    // The figures' layer is laid out in field pixels, and a node's position is the top corner of its cell; the arrow
    // comes down onto the middle of the cell.
    const Point corner = globalToLocal(field.character->localToGlobal(node->get_position()));
    // The corner is the tip of the diamond, so its x is already the middle of the cell. For a
    // corner at (200, 300) the middle lies at y 322, and the arrow's lower end comes to rest GAP
    // above it.
    pointAt(corner.x - ArrowMc::WIDTH / 2, corner.y + NODE_MIDDLE - ArrowMc::LENGTH - TutorialPlace::GAP);
}

void Tutorial::parkArrow() {
    arrow->off();
}

// The header's mail button, lifted above the mask.

void Tutorial::liftMailButton(void (Tutorial::*onPress)()) {
    BasicTop& header = *PageManager::basic;
    // Adding the button here takes it out of the header and puts it above the mask, among the
    // tutorial's last children. The badge follows so that it lies over the button. Until
    // dropMailButton runs, the header is without both.
    addChild(header.mailBt);
    addChild(header.mailNewMark);
    header.mailNewMark->set_visible(true);
    header.mailBt->switchCallBack = true;
    header.mailBt->addEventListener(Event::TRIGGERED, bind(this, onPress));
    pointAt(tutorial_places::MAIL_BUTTON);
}

// Undoes liftMailButton. `onPress` must be the operation given there, since the listener is found
// by the same binding; otherwise it would stay and run the old step at a later press. The button
// and the badge return to two different layers of the header.
void Tutorial::dropMailButton(void (Tutorial::*onPress)()) {
    BasicTop& header = *PageManager::basic;
    header.mailBt->switchCallBack = false;
    header.mailBt->removeEventListener(Event::TRIGGERED, bind(this, onPress));
    header.buttonLayer->addChild(header.mailBt);
    header.batchLayer->addChild(header.mailNewMark);
}

// The prologue and the landing.

void Tutorial::step00(bool /*replay*/) {
    // The board is made opaque again as well as visible, because the fade in step00_1 leaves its
    // alpha at 0 and step00_2 hides it.
    const auto& whiteBoard = MainView::instance->whiteBoard;
    whiteBoard->set_alpha(1);
    whiteBoard->set_visible(true);
    PageManager::zevudize->returnIdling();
}

// Starts a chain that runs by itself: the end of the fade calls step00_2, the end of the planet's
// movement calls step00_3, and that opens step 1.
void Tutorial::step00_1() {
    Tween::to(MainView::instance->whiteBoard, {{Property::ALPHA, 0}}, WHITE_OUT_SECONDS)
        ->onComplete(bind(this, &Tutorial::step00_2))
        ->play();
}

void Tutorial::step00_2() {
    // Touches stay off during the landing. step01 turns them on again, so the chain has to reach
    // it.
    MainView::instance->set_touchable(false);
    MainView::instance->whiteBoard->set_visible(false);
    // Listens before the movement is started, so that its end cannot be missed.
    PageManager::zevudize->addEventListener(Event::COMPLETE, bind(this, &Tutorial::step00_3));
    PageManager::zevudize->returnLocket();
}

void Tutorial::step00_3() {
    // The listener serves one landing. If it stayed, a later COMPLETE from the planet would throw
    // the player back to step 1.
    PageManager::zevudize->removeEventListener(Event::COMPLETE, bind(this, &Tutorial::step00_3));
    step01(false);
}

// The first mail.

void Tutorial::step01(bool replay) {
    enter(1);
    messageFrame->textId(replay, 201, true);
    liftMailButton(&Tutorial::step02);
    // Ends the lock set in step00_2, and only once the mail button has been lifted and can be
    // pressed.
    MainView::instance->set_touchable(true);
}

void Tutorial::step02() {
    enter(2);
    maskPlate->set_visible(false);
    dropMailButton(&Tutorial::step02);
    MainView::instance->changeSubPage(PageManager::mailList);
    pointAt(tutorial_places::MAIL_TOP_ROW, false);
}

void Tutorial::step03(bool /*replay*/) {
    // The arrow goes to the OK button as it is laid out in the open mail, or to the fixed place if
    // the button is not there yet.
    enter(3);
    pointAtButton(PageManager::mailDetail, "CommonBtOk", tutorial_places::MAIL_DETAIL_OK);
}

void Tutorial::step04(bool /*replay*/) {
    enter(4);
    // On the list itself, which the back button closes.
    pointAtButton(PageManager::mailList, "CommonBtGoBack", tutorial_places::MAIL_LIST_BACK);
    // pointAtButton has just placed the arrow in the tutorial's space, and its position is carried
    // over to the list's before the arrow changes parents. If the list lies 40 lower than the
    // tutorial, an arrow at y 90 gets y 50 on the list and does not move on the screen.
    const Point place = PageManager::mailList->globalToLocal(localToGlobal({arrow->get_x(), arrow->get_y()}));
    arrow->set(PageManager::mailList, place.x, place.y, 1, true);
}

void Tutorial::step05(bool replay) {
    enter(5);
    say(replay, 202, true, MessageFrame::DEFAULT_PLATE_ALPHA, false);
    parkArrow();
    // dropMailButton put the badge back into the header, so from here on it is shown there.
    PageManager::basic->mailNewMark->set_visible(true);
}

void Tutorial::step06(bool replay) {
    enter(6);
    say(replay, 203, true, MessageFrame::DEFAULT_PLATE_ALPHA, false);
}

// The visit to the bar, which the opening skips.

void Tutorial::step07(bool replay) {
    enter(7);
    frameOff();
    step13(replay);
}

// Goes on to step 13 without entering a step, as steps 10 to 12 do, while 7 and 9 are entered
// first. Whichever of them is called, `step` is 13 afterwards.
void Tutorial::step08(bool replay) {
    step13(replay);
}

void Tutorial::step09(bool replay) {
    enter(TutorialStep::step09);
    step13(replay);
}

void Tutorial::step10(bool replay) {
    step13(replay);
}

void Tutorial::step11(bool replay) {
    step13(replay);
}

void Tutorial::step12(bool replay) {
    step13(replay);
}

// To the ship.

void Tutorial::step13(bool /*replay*/) {
    enter(13);
    pointAtBuilding(PageManager::zevudize->shipBt);
}

void Tutorial::step14(bool /*replay*/) {
    enter(14);
    // The page gets the value that enter has just set, so these two lines must keep their order;
    // earthStarting does the same.
    PageManager::ship->set_tutorial(step);
    pointAt(tutorial_places::STAGE_SELECTOR, false);
}

// Does what step14 does, under a step number of its own.
void Tutorial::earthStarting(bool /*replay*/) {
    enter(TutorialStep::EARTH_STARTING);
    PageManager::ship->set_tutorial(step);
    pointAt(tutorial_places::STAGE_SELECTOR, false);
}

// Passes false for `replay`, so 300 is saved as the stage is entered. No step is entered, and the
// pages go on seeing the earlier one until earthArrive.
void Tutorial::onEarthArrive() {
    messageFrame->textId(false, 300, false, MessageFrame::DEFAULT_PLATE_ALPHA, 0);
}

// On Earth: the node, the move, the search.

void Tutorial::earthArrive(bool replay) {
    enter(TutorialStep::EARTH_ARRIVE);
    say(replay, 301, true, FAINT, true);
}

void Tutorial::earthMoveInfo(bool replay) {
    enter(TutorialStep::EARTH_MOVE_INFO);
    say(replay, 302, true, FAINT, true);
}

// Shown without a mask, because the player's next tap has to reach the field, at node 12, to which
// the arrow points.
void Tutorial::earthGridSelect(bool replay) {
    enter(TutorialStep::EARTH_GRID_SELECT);
    say(replay, 303, false, MessageFrame::DEFAULT_PLATE_ALPHA, true);
    pointAtNode(EarthFieldCanSelectNode);
}

void Tutorial::earthGridWait(bool /*replay*/) {
    enter(TutorialStep::EARTH_GRID_WAIT);
    frameOff();
    parkArrow();
}

// A replay does not show the text at once but taps the node, and leaves the step to the call that
// follows from it. Only if the map, the node or its block is missing does the replay go on below
// and show 304 directly.
void Tutorial::earthGridInfo(bool replay) {
    if (replay) {
        // Tap the node again: that opens its information, whose answer comes back here.
        const auto& nodes = GameConfig::fieldMap->nowNodeMap;
        const auto node = nodes ? nodes->nodeById(EarthFieldCanSelectNode) : nullptr;
        // The node holds its block weakly, so lock gives null once the block is gone.
        if (const auto block = node ? node->block.lock() : nullptr) {
            GameConfig::fieldMap->blockCheck(block);
            return;
        }
    }
    enter(TutorialStep::EARTH_GRID_INFO);
    say(replay, 304, false, MessageFrame::DEFAULT_PLATE_ALPHA, true);
    pointAt(tutorial_places::GRID_INFO_CLOSE);
}

void Tutorial::earthMoveSelect(bool /*replay*/) {
    enter(TutorialStep::EARTH_MOVE_SELECT);
    pointAt(tutorial_places::EARTH_MOVE);
}

void Tutorial::earthMoveRootSelect(bool /*replay*/) {
    enter(TutorialStep::EARTH_MOVE_ROOT_SELECT);
    frameOff();
    pointAtNode(EarthFieldCanSelectNode);
}

void Tutorial::earthMoveConfirm(bool /*replay*/) {
    enter(TutorialStep::EARTH_MOVE_CONFIRM);
    // Gives the arrow a place for the time until the posted call can measure the dialog's real
    // button.
    pointAt(tutorial_places::ROUTE_DECIDE);
    // The field asks for this step before it opens the dialog, whose layout depends on the number of routes.
    Loop::post(bind(this, &Tutorial::pointAtRouteDecide));
}

void Tutorial::pointAtRouteDecide() {
    // The call was posted and runs later, when the player may already have decided. Without this
    // test it would pull the arrow away from the target of a later step.
    if (step == TutorialStep::EARTH_MOVE_CONFIRM) {
        pointAtButton(PageManager::earth->routeMessageDialog, "CommonBtOk", tutorial_places::ROUTE_DECIDE);
    }
}

void Tutorial::earthMoveStart(bool replay) {
    enter(TutorialStep::EARTH_MOVE_START);
    messageFrame->textId(replay, 305, false);
    pointAt(tutorial_places::ROUTE_DECIDE, false);
}

// EARTH_MOVE_END is only passed through, since earthSearchStart enters its own step at once. The
// frame is closed afterwards to take down 305, the text of the walk.
void Tutorial::earthMoveEnd(bool replay) {
    enter(TutorialStep::EARTH_MOVE_END);
    earthSearchStart(replay);
    frameOff();
}

// The notes are passed over. This and the three operations after it all end in EARTH_SEARCH_START
// without entering a step of their own.
void Tutorial::earthCribNotes01(bool replay) {
    earthSearchStart(replay);
    frameOff();
}

void Tutorial::earthCribNotes01End(bool replay) {
    earthSearchStart(replay);
}

void Tutorial::earthCribNotes02(bool replay) {
    earthSearchStart(replay);
}

void Tutorial::earthCribNotes02End(bool /*replay*/) {
    earthSearchStart(false);
}

void Tutorial::earthSearchStart(bool /*replay*/) {
    enter(TutorialStep::EARTH_SEARCH_START);
    // The enemy is released only out of its waiting state. Several operations lead here, and an
    // enemy that is already walking must not be started again.
    if (const auto enemy = scriptedEnemy(); enemy && enemy->nowState == StateType::TutorialWait) {
        enemy->nowState = StateType::TutorialStart;
    }
    pointAt(tutorial_places::EARTH_SEARCH);
}

void Tutorial::earthSearchWait(bool /*replay*/) {
    enter(TutorialStep::EARTH_SEARCH_WAIT);
    frameOff();
    parkArrow();
}

// Enters no step and does not look at `replay`: 402 is saved in either case. It has no mask, so
// the page beneath can still be used.
void Tutorial::earthItemGet(bool /*replay*/) {
    messageFrame->textId(false, 402, false, MessageFrame::DEFAULT_PLATE_ALPHA, MessageFrame::TOP);
}

void Tutorial::earthItemGetClose(bool replay) {
    enter(TutorialStep::EARTH_ITEM_GET_CLOSE);
    say(replay, 403, true, CLEAR, true);
}

// The rucksack, the enemy and the barrier: told, not done.

void Tutorial::earthRucksackSelect(bool /*replay*/) {
    enter(TutorialStep::EARTH_RUCKSACK_SELECT);
    frameOff();
    // The false means that 404 is saved even when this is a replay.
    earthRucksackClose(false);
}

// Like earthRucksackOpenWait, this skips its own step and goes straight to the closing text, so
// the rucksack need not be opened.
void Tutorial::earthRucksackOpen(bool /*replay*/) {
    earthRucksackClose(false);
}

void Tutorial::earthRucksackOpenWait(bool /*replay*/) {
    earthRucksackClose(false);
}

void Tutorial::earthRucksackClose(bool replay) {
    enter(TutorialStep::EARTH_RUCKSACK_CLOSE);
    say(replay, 404, true, CLEAR, true);
    parkArrow();
}

// The step is entered and left in the same call; the player's first stop is the text 405, which is
// saved here even in a replay.
void Tutorial::earthFindEnemy(bool /*replay*/) {
    enter(TutorialStep::EARTH_FIND_ENEMY);
    earthLookEnemy(false);
}

void Tutorial::earthLookEnemy(bool replay) {
    enter(TutorialStep::EARTH_LOOK_ENEMY);
    say(replay, 405, true, CLEAR, true);
}

void Tutorial::earthGetBarrier(bool replay) {
    enter(TutorialStep::EARTH_GET_BARRIER);
    say(replay, 406, true, CLEAR, true);
}

// Enters no step, so `step` stays as it was, EARTH_GET_BARRIER in the normal course, until
// earthSetBarrier.
void Tutorial::earthSetBarrierWait(bool /*replay*/) {
    frameOff();
    pointAt(tutorial_places::EARTH_BARRIER);
}

void Tutorial::earthSetBarrier(bool replay) {
    enter(TutorialStep::EARTH_SET_BARRIER);
    // The charge is set to 1 and not added to, so repeated restarts cannot pile up charges. It is
    // there before barrierOn is called.
    if (replay) {
        // The free charge of the lesson was spent before the restart; give it back.
        GameConfig::userData->status->barrierNum = 1;
        GameConfig::fieldMap->barrierOn();
    }
    say(replay, 407, true, CLEAR, true);
    parkArrow();
}

// From the barrier the lesson goes straight to EARTH_CRIBNOTES04_END. The three operations after
// this one lead there too, but without a step of their own, and all hand `replay` on, because the
// state of the field has to be restored there.
void Tutorial::earthBarrierEnd(bool replay) {
    enter(TutorialStep::EARTH_BARRIER_END);
    earthCribNotes04End(replay);
}

void Tutorial::earthCribNotes03(bool replay) {
    earthCribNotes04End(replay);
}

void Tutorial::earthCribNotes03End(bool replay) {
    earthCribNotes04End(replay);
}

void Tutorial::earthCribNotes04(bool replay) {
    earthCribNotes04End(replay);
}

// In play it only shows 501 and points at the move button. After a restart the field is new, so
// the barrier and the player's place are put back first; otherwise the way home would not begin at
// node 12.
void Tutorial::earthCribNotes04End(bool replay) {
    enter(TutorialStep::EARTH_CRIBNOTES04_END);
    if (replay) {
        // Back on the searched node with the charge on, as the player left it.
        GameConfig::userData->status->barrierNum = 1;
        FieldMap& field = *GameConfig::fieldMap;
        field.barrierOn();
        field.setPlayerNode(EarthFieldCanSelectNode);
        // The player stands on the node before moveComplete is told of the arrival there. If the
        // node cannot be found, the arrival is left out and the text still comes.
        if (const auto node = field.nowNodeMap ? field.nowNodeMap->nodeById(EarthFieldCanSelectNode) : nullptr) {
            GameConfig::gameLogic->moveComplete(node);
        }
    }
    // No mask here, because the player has to press the move button.
    say(replay, 501, false, MessageFrame::DEFAULT_PLATE_ALPHA, true);
    pointAt(tutorial_places::EARTH_MOVE);
}

// Back to the ship and home.

void Tutorial::earthReturnSelect(bool /*replay*/) {
    enter(TutorialStep::EARTH_RETURN_SELECT);
    frameOff();
    // The way back ends at node 1, where the trip began.
    pointAtNode(EarthFieldStartNode);
}

void Tutorial::earthReturnMove(bool /*replay*/) {
    enter(TutorialStep::EARTH_RETURN_MOVE);
    // The second walk begins at node 5, which is the eighth node of the first, and is the rest of
    // that walk. It is given only to an enemy that stands on node 5; from any other place it would
    // not join up, so such an enemy keeps its present route.
    if (const auto enemy = scriptedEnemy(); enemy && enemy->get_nowNodeId() == EarthFieldEnemyRoute02.front()) {
        auto& routes = enemy->get_enemyRoute()->routes;
        routes.assign(EarthFieldEnemyRoute02.begin(), EarthFieldEnemyRoute02.end());
        // The clock and the counter belong to the old walk. Without the reset, the time already
        // passed and the old index would be applied to the new list.
        enemy->blockMoveStartTime = Loop::uptime();
        enemy->routeCounter = 0;
        // Set last, when the route, the clock and the counter are ready for the new walk.
        enemy->nowState = StateType::TutorialStart;
    }
    parkArrow();
}

void Tutorial::earthReturnEnd(bool replay) {
    enter(TutorialStep::EARTH_RETURN_END);
    say(replay, 502, false, MessageFrame::DEFAULT_PLATE_ALPHA, true);
    pointAt(tutorial_places::EARTH_RETURN);
}

void Tutorial::earthReturnConfirm(bool /*replay*/) {
    enter(TutorialStep::EARTH_RETURN_CONFIRM);
    frameOff();
    pointAt(tutorial_places::RETURN_DIALOG_OK);
}

void Tutorial::earthReturnDetail(bool /*replay*/) {
    enter(TutorialStep::EARTH_RETURN_DETAIL);
    frameOff();
    pointAt(tutorial_places::RETURN_RESULT_OK);
}

void Tutorial::earthReturnWait(bool /*replay*/) {
    enter(TutorialStep::EARTH_RETURN_WAIT);
    frameOff();
    parkArrow();
}

// The text has no mask, since the player goes on by pressing the bar, a building on the planet.
void Tutorial::earthReturnComplete(bool replay) {
    enter(TutorialStep::EARTH_RETURN_COMPLETE);
    say(replay, 601, false, MessageFrame::DEFAULT_PLATE_ALPHA, false);
    pointAtBuilding(PageManager::zevudize->barBt);
}

// The first quest.

void Tutorial::questShowList(bool replay) {
    enter(TutorialStep::QUEST_SHOW_LIST);
    frameOff();
    // After a restart the bar is not open, so there is no row to point at yet. The step is already
    // entered by then, and entering it once more when the list calls back changes nothing.
    if (replay) {
        // The quest list calls back once the bar has opened.
        changePage(PageManager::bar);
        return;
    }
    pointAt(tutorial_places::QUEST_TOP_ROW);
}

void Tutorial::questShowDetail(bool /*replay*/) {
    enter(TutorialStep::QUEST_SHOW_DETAIL);
    frameOff();
    // Looks for the button in the open detail page, and uses the fixed place only if it is not
    // shown yet.
    pointAtButton(PageManager::questDetail, "BarReportBtSelect", tutorial_places::QUEST_HAVE_SELECT);
}

void Tutorial::questSelectNum(bool /*replay*/) {
    enter(TutorialStep::QUEST_SELECT_NUM);
    frameOff();
    pointAtButton(PageManager::questDetail, "BarTopBtReport", tutorial_places::QUEST_REPORT);
}

void Tutorial::questDeliveredItemWait(bool /*replay*/) {
    enter(TutorialStep::QUEST_DELIVERED_ITEM_WAIT);
    frameOff();
    pointAt(tutorial_places::QUEST_RESULT_OK, false);
}

void Tutorial::questDeliveredItem(bool replay) {
    enter(TutorialStep::QUEST_DELIVERED_ITEM);
    if (replay) {
        // The result is gone after a restart: the text alone, and a tap goes on.
        say(true, 603, true, CLEAR, false);
        return;
    }
    // In play the text has no mask, because the OK button of the result has to be pressed. This is
    // also the path that saves 603; the replay above only shows it.
    say(false, 603, false, MessageFrame::DEFAULT_PLATE_ALPHA, false);
    pointAtButton(PageManager::questComplete, "CommonBtOk", tutorial_places::QUEST_RESULT_OK);
}

void Tutorial::questPushNext(bool replay) {
    enter(TutorialStep::QUEST_PUSH_NEXT);
    say(replay, 604, true, CLEAR, false);
    parkArrow();
    // Leaves the bar, so that the rest of the opening is played outside it.
    PageManager::bar->onBackPage();
}

// Only passed through: nameInputStart enters its own step within the same call.
void Tutorial::questComplete(bool replay) {
    enter(TutorialStep::QUEST_COMPLETE);
    nameInputStart(replay);
}

// The name, and the end of the opening.

void Tutorial::nameInputStart(bool replay) {
    enter(TutorialStep::NAME_INPUT_START);
    say(replay, 701, false, MessageFrame::DEFAULT_PLATE_ALPHA, false);
    // The member keeps the form alive after this returns. A second call puts a new form in place
    // of the old one.
    nameInput = make<NameInput>(this);
}

void Tutorial::nameInputEnd(bool replay) {
    enter(TutorialStep::NAME_INPUT_END);
    say(replay, 702, true, CLEAR, false);
}

void Tutorial::nameConfirm(bool replay) {
    enter(TutorialStep::NAME_CONFIRM);
    say(replay, 703, true, CLEAR, false);
}

void Tutorial::firstTutorialFinish(bool replay) {
    enter(TutorialStep::FIRST_TUTORIAL_FINISH);
    // Stands before the test for a replay, so that a restart frees the field too: the flag is true
    // in every new Tutorial.
    EarthFieldFieldMoveWait = false;
    // A restart does not show 704 again but goes straight to the end of the opening.
    if (replay) {
        firstTutorialComplete(replay);
        return;
    }
    say(false, 704, true, CLEAR, false);
}

// Reached after the text 704, or directly from firstTutorialFinish in a replay. The step is
// entered before the home page is loaded, so the page already finds the opening finished.
void Tutorial::firstTutorialComplete(bool /*replay*/) {
    enter(TutorialStep::FIRST_TUTORIAL_COMPLETE);
    frameOff();
    PageManager::home->loadPage(true);
}

} // namespace game
