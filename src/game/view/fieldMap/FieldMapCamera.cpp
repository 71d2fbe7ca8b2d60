/*
 * Moves and zooms the view of the map. Scrolling, zooming and looking at a point end in
 * `scrollPosition`, which sets the container's offset and has `checkPos` hold it within `viewRect`
 * and bring the renderer, `startPos` and the mask into line with it. The fly-over runs a tween on
 * `dummy`, whose updates point the camera at it; whether it runs out or is cut short, its
 * completion starts the Earth page.
 */
#include "game/view/fieldMap/FieldMap.h"

#include "game/core/GameConfig.h"
#include "game/isoFieldLibrary/IsoField.h"
#include "game/isoFieldLibrary/IsoUtility.h"
#include "game/mapEditor/data/field/FieldBlockData.h"
#include "game/mapEditor/data/field/FieldMapData.h"
#include "game/view/character/PlayerUnit.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/earth/EarthTop.h"
#include "game/view/ui/tutorial/Tutorial.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// Where the camera puts what it looks at.
constexpr Point FOCUS{GameConfig::stageWidth / 2, (GameConfig::stageHeight - GameConfig::headerHeight) / 2};
/// The middle of what the header leaves free, about which the map zooms.
constexpr Point ORIGIN = FOCUS + Point(0, GameConfig::headerHeight);
/// The tutorial's arrows point at fixed places of the screen.
constexpr Point TUTORIAL_OFFSET{-896, -1125};
constexpr double SMALLEST_ZOOM = 0.6;
constexpr double LARGEST_ZOOM = 1.5;
/// Of the fly-over, in field pixels a second.
constexpr double FLIGHT_SPEED = 200;

bool viewIsFixed() {
    return GameConfig::tutorial->step < Tutorial::EarthFieldConstStep;
}

/// An offset along one axis, kept within the map's bounds on that axis at the zoom given. A map smaller than the screen
/// is held against its far edge.
double within(double offset, double first, double last, double screen, double zoom) {
    // The far edge is applied last, so it wins when the two limits cross; `std::clamp` is
    // undefined in that case. With a map from 0 to 2000, a screen of 640 and a zoom of 1, the
    // offset stays from -1360 to 0.
    return std::max(std::min(offset, -first * zoom), screen - last * zoom);
}

Ref<Tween> leg(const Ref<Sprite>& flyer, Point goal, double seconds) {
    return Tween::to(flyer, {{Property::X, goal.x}, {Property::Y, goal.y}}, seconds);
}

} // namespace

Point FieldMap::get_offset() const {
    return {container->get_x(), container->get_y()};
}

void FieldMap::scrollPosition(Point offset) {
    container->moveTo(offset.x, offset.y);
    checkPos();
}

void FieldMap::scrollCol(double distance) {
    scrollPosition(get_offset() + Point(std::trunc(distance), 0));
}

void FieldMap::scrollRow(double distance) {
    scrollPosition(get_offset() + Point(0, std::trunc(distance)));
}

void FieldMap::checkPos() {
    checkPosX();
    checkPosY();
    field->scroll(get_offset());
    // Solves offset + startPos * scale = ORIGIN. It has to follow the clamping, since near an edge
    // the middle is not the one that was asked for.
    startPos = (ORIGIN - get_offset()) * (1 / scale);
    blackMaskSp->moveTo(startPos.x, startPos.y);
    blackMaskSp->set_scale(1 / scale);
}

void FieldMap::checkPosX() {
    container->set_x(within(container->get_x(), viewRect.x, viewRect.right(), GameConfig::stageWidth, scale));
}

void FieldMap::checkPosY() {
    container->set_y(within(container->get_y(), viewRect.y, viewRect.bottom(), GameConfig::stageHeight, scale));
}

double FieldMap::set_scale(double value) {
    scale = std::clamp(value, SMALLEST_ZOOM, LARGEST_ZOOM);
    contents->set_scale(scale);
    field->set_scale(scale);
    return scale;
}

// The middle is multiplied by the zoom that `set_scale` gives back, not by the one asked for:
// asking for 2 gives 1.5, and a middle at x 400 then lies 600 from the map's corner.
void FieldMap::scaleMap(double newScale) {
    scrollPosition(ORIGIN - startPos * set_scale(newScale));
}

void FieldMap::normalSize() {
    scaleMap(1);
}

void FieldMap::setGridToCenter(Point cell) {
    setPositionToCenter(IsoUtility::isoGridToScreen(cell));
}

void FieldMap::setPositionToCenter(Point position) {
    viewIsFixed() ? scrollPosition(TUTORIAL_OFFSET) : setPositionToOpening(position);
}

void FieldMap::setPositionToOpening(Point position) {
    scrollPosition(FOCUS - Point(fieldX, fieldY) - position);
}

void FieldMap::startEffect() {
    isStart = true;
    // In the fixed view this undoes the sum in `setPositionToOpening`, so that the flight ends at
    // `TUTORIAL_OFFSET`.
    lastPosition = viewIsFixed() ? FOCUS - Point(fieldX, fieldY) - TUTORIAL_OFFSET : player->get_nowPosition();
    std::optional<Rectangle> span;
    for (const auto& [key, block] : nowMapData->fieldSaveMap) {
        const Point at = block->position;
        const Rectangle so = span.value_or(Rectangle(at.x, at.y, 0, 0));
        const Point first(std::min(so.x, at.x), std::min(so.y, at.y));
        span = {first.x, first.y, std::max(so.right(), at.x) - first.x, std::max(so.bottom(), at.y) - first.y};
    }
    const Rectangle map = span.value_or(Rectangle());
    const Point turns[] = {{map.x + 200, map.y + 300},
                           {map.right() - 200, map.y + 300},
                           {map.right() - 200, map.bottom() - 500},
                           lastPosition};

    Point from = lastPosition;
    dummy->moveTo(from.x, from.y);
    std::vector<Ref<Tween>> legs;
    for (const Point turn : turns) {
        // The time follows the distance, so the legs share one speed: 600 pixels take 3 seconds.
        legs.push_back(leg(dummy, turn, (turn - from).length() / FLIGHT_SPEED));
        from = turn;
    }
    fly(Tween::serial(std::move(legs)));
}

void FieldMap::startCancel() {
    isStart = false;
    // Takes half a second from wherever `dummy` is, however far that may be. `fly` attaches the
    // same completion, so a skipped flight starts the page too.
    fly(leg(dummy, lastPosition, 0.5));
}

void FieldMap::fly(const Ref<Tween>& flight) {
    Tween::stop(startTween);
    startTween = flight->onUpdate(bind(this, &FieldMap::rotationUpdata))
                     ->onComplete(bind(this, &FieldMap::locketOpeningAnimation))
                     ->play();
}

void FieldMap::rotationUpdata() {
    // `setPositionToCenter` would hold the view still during the tutorial.
    setPositionToOpening({dummy->get_x(), dummy->get_y()});
}

void FieldMap::locketOpeningAnimation() {
    isStart = false;
    startTween = nullptr;
    PageManager::earth->start();
}

} // namespace game
