/*
 * Turns touches on the map's container into taps, scrolls and pinches. The touch handler passes
 * one finger to onFinger and the first two of several to onFingers. A tap is remembered in
 * mouseAction from press to release, and a scroll past the slack or a second finger cancels it. A
 * tap that lasts ends in blockCheck, while a press in the EarthMoveCheck state goes at once to
 * moveCheck. In both, the tutorial can narrow the nodes that the player may choose.
 */
#include "game/view/fieldMap/FieldMap.h"

#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/core/SoundManager.h"
#include "game/isoFieldLibrary/IsoField.h"
#include "game/isoFieldLibrary/block/IsoBlockParts.h"
#include "game/view/fieldMap/ClickGrid.h"
#include "game/view/fieldMap/node/Node.h"
#include "game/view/fieldMap/node/NodeMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/basic/BasicTop.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/display/Touch.h"

#include <cmath>

namespace game {

namespace {

/// A finger that has moved the map no farther than this still taps.
constexpr double TAP_SLACK = 3;
/// By how many points the map's width changes for each point that two fingers close or open.
constexpr double SHRINK_RATE = 2;
constexpr double GROW_RATE = 5;

bool tutorialHoldsField() {
    return GameConfig::tutorial->EarthFieldFieldMoveWait;
}

} // namespace

void FieldMap::start() {
    container->addEventListener(TouchEvent::TOUCH, bind(this, &FieldMap::touchHandler));
}

void FieldMap::stop() {
    container->removeEventListener(TouchEvent::TOUCH, bind(this, &FieldMap::touchHandler));
}

void FieldMap::touchHandler(TouchEvent& event) {
    if (GameConfig::gameLogic->nowMode != ModeType::EARTH) {
        // Outside the EARTH mode the map neither scrolls nor takes taps; a lifted finger only
        // calls startCancel, and only while isStart is set.
        if (isStart && event.getTouch(container, TouchPhase::ENDED) != nullptr) {
            startCancel();
        }
        return;
    }
    const std::vector<Touch> touches = event.getTouches(container);
    if (touches.size() == 1) {
        onFinger(touches[0]);
    } else if (touches.size() > 1) {
        onFingers(touches[0], touches[1]);
    }
}

void FieldMap::onFinger(const Touch& nowTouch) {
    if (nowTouch.phase == TouchPhase::BEGAN) {
        const auto* grid = dynamic_cast<ClickGrid*>(nowTouch.target->get_parent());
        // Null when the touch did not land on a click grid or the grid's block is gone; the press
        // can then scroll the map but never becomes a tap.
        field->nowMoveBlock = grid != nullptr ? grid->block.lock() : nullptr;
        mouseAction = MouseAction::NONE;
        movePosX = container->get_x();
        movePosY = container->get_y();
        if (field->nowMoveBlock && GameConfig::gameLogic->nowState == StateType::EarthMoveCheck) {
            // mouseAction stays NONE here, so the release does not run blockCheck for the same
            // press.
            moveCheck(*field->nowMoveBlock);
        } else if (field->nowMoveBlock) {
            mouseAction = MouseAction::DOWN;
        }
    } else if (nowTouch.phase == TouchPhase::MOVED) {
        onFingerMoved(nowTouch);
    } else if (nowTouch.phase == TouchPhase::ENDED) {
        if (std::exchange(mouseAction, MouseAction::NONE) == MouseAction::DOWN) {
            blockCheck(field->nowMoveBlock);
        }
        endGesture();
    }
}

void FieldMap::onFingerMoved(const Touch& nowTouch) {
    if (tutorialHoldsField()) {
        return;
    }
    const Point movement = nowTouch.getMovement(this);
    scrollPosition(get_offset() + Point(std::trunc(movement.x), std::trunc(movement.y)));
    // The distance is taken from where the map stood at the press, so small steps add up: two
    // steps of 2 points give 4, more than the slack of 3, and end the tap.
    const Point moved = get_offset() - Point(movePosX, movePosY);
    if (std::abs(moved.x) > TAP_SLACK || std::abs(moved.y) > TAP_SLACK) {
        mouseAction = MouseAction::NONE;
        if (PageManager::basic->isEnable) {
            PageManager::basic->set_isEnable(false);
            PageManager::earth->hiddenMenu();
        }
    }
}

void FieldMap::onFingers(const Touch& first, const Touch& second) {
    // An event tells of one finger; the other one rests.
    const TouchPhase phase = first.phase == TouchPhase::STATIONARY ? second.phase : first.phase;
    mouseAction = MouseAction::NONE;
    if (phase == TouchPhase::ENDED) {
        endGesture();
    } else if (phase == TouchPhase::BEGAN || !multiTouchBegan) {
        // A pinch is anchored here. It is anchored anew after a finger has lifted, since
        // endGesture clears multiTouchBegan.
        multiTouchBegan = true;
        previousPosA = first.position;
        previousPosB = second.position;
        startScale = scale;
        startWidth = contents->get_width();
        pinchMiddle = startPos;
    } else if (!tutorialHoldsField() && startWidth > 0) {
        // Positive when the fingers close in. Each event is measured from the start of the pinch,
        // so errors do not pile up. With an unscaled width of 1000 and a start scale of 1, closing
        // by 50 points gives (1000 - 100) / 1000 = 0.9, and opening by 50 gives (1000 + 250) /
        // 1000 = 1.25.
        const double closer = (previousPosA - previousPosB).length() - (first.position - second.position).length();
        const double width = startWidth / startScale;
        startPos = pinchMiddle;
        scaleMap(startScale * (width - closer * (closer > 0 ? SHRINK_RATE : GROW_RATE)) / width);
    }
}

void FieldMap::endGesture() {
    multiTouchBegan = false;
    PageManager::basic->set_isEnable(true);
    PageManager::earth->visibleMenu();
}

// Gives null for no block, for a block without a node of this stage and for a node where no move
// can end, so callers need a single test.
Ref<Node> FieldMap::stopOf(const IsoBlockParts* block) const {
    const Ref<Node> node = block != nullptr ? nowNodeMap->nodeById(block->node) : nullptr;
    return node && isStop(node->type) ? node : nullptr;
}

void FieldMap::moveCheck(const IsoBlockParts& block) {
    const auto node = stopOf(&block);
    if (!node) {
        return;
    }
    const int step = GameConfig::tutorial->step;
    const bool outward = step == TutorialStep::EARTH_MOVE_ROOT_SELECT;
    // Two tutorial steps accept one node each; a wrong choice buzzes and leaves selectNode as it
    // was.
    if ((outward && node->id != Tutorial::EarthFieldCanSelectNode) ||
        (step == TutorialStep::EARTH_RETURN_SELECT && node->id != Tutorial::EarthFieldStartNode)) {
        GameConfig::soundManager->seRequest(SeKind::Buzzer);
        return;
    }
    if (outward) {
        GameConfig::tutorial->earthMoveConfirm();
    }
    node->highlight(true);
    selectNode = node;
    GameConfig::gameLogic->setNextPoint();
}

void FieldMap::blockCheck(const IsoBlockParts* block) {
    const auto node = stopOf(block);
    if (!node) {
        return;
    }
    if (!tutorialHoldsField()) {
        const auto group = friendMap.find(node->id);
        GameConfig::gameLogic->blockInfo(node, group != friendMap.end() ? group->second : Friends());
        return;
    }
    const int step = GameConfig::tutorial->step;
    if (step != TutorialStep::EARTH_GRID_SELECT && step != TutorialStep::EARTH_GRID_INFO) {
        return;
    }
    if (node->id == Tutorial::EarthFieldCanSelectNode) {
        GameConfig::tutorial->earthGridWait();
        GameConfig::gameLogic->blockInfo(node, {});
    } else {
        GameConfig::soundManager->seRequest(SeKind::Buzzer);
    }
}

} // namespace game
