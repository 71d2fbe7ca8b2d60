/*
 * Builds one stage plate and animates it between a large, uncovered form and a small one under a
 * mask. A plate starts small and takes no touches; sizeBig and sizeSmall drop repeated calls and
 * hand real changes to resize, which flips isBig at once and lets the tweens catch up. A press on
 * the button ends in onMapSelect, which tells the selecter the stage id only while the plate is
 * big.
 */
#include "game/view/ui/ship/MapSelecterItem.h"

#include "game/component/PartsManager.h"
#include "game/component/button/SimpleButton.h"
#include "game/view/ui/ship/MapSelecter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr Rectangle LARGE{0, 0, 256, 300};
// Centred in LARGE: (256 - 205) / 2 gives 25.5 and (300 - 240) / 2 gives 30, so the plate grows
// evenly around its middle.
constexpr Rectangle SMALL{25.5, 30, 205, 240};
constexpr double RESIZE_SECONDS = 0.5;

std::string numbered(std::string_view base, int id) {
    return std::string(base) + "0" + std::to_string(id);
}

} // namespace

MapSelecterItem::MapSelecterItem(MapSelecter& selecter, int stageId) : id(stageId), mapSelecter(&selecter) {
    // An unseen rectangle gives every plate the same size in the strip, large or small.
    const auto strut = make<Quad>(LARGE.width, LARGE.height, 0x000000);
    strut->set_alpha(0);
    strut->set_touchable(false);
    addChild(strut);

    plate = PartsManager::addSprite(this, 0, 0, true, true);
    button = make<SimpleButton>(plate, 0, 0, numbered("MapSelecterTopSliderStageTitle", id),
                                numbered("MapSelecterTopSliderBt", id), bind(this, &MapSelecterItem::onMapSelect));
    disableMask = PartsManager::addSprite(plate, 0, 0);
    const auto face = PartsManager::addImage(disableMask, 0, 0, numbered("MapSelecterTopSliderBt", id) + "_h");
    face->moveTo((LARGE.width - face->get_width()) / 2, (LARGE.height - face->get_height()) / 2);
    const auto title = PartsManager::addImage(disableMask, 0, 0, numbered("MapSelecterTopSliderStageTitle", id) + "_h");
    title->moveTo((LARGE.width - title->get_width()) / 2, (LARGE.height - title->get_height()) / 2);

    plate->moveTo(SMALL.x, SMALL.y);
    plate->set_width(SMALL.width);
    plate->set_height(SMALL.height);
    disableMask->set_alpha(1);
    set_touchable(false);
}

void MapSelecterItem::sizeBig() {
    if (!isBig) {
        resize(true);
    }
}

void MapSelecterItem::sizeSmall() {
    if (isBig) {
        resize(false);
    }
}

void MapSelecterItem::resize(bool big) {
    isBig = big;
    const Rectangle& to = big ? LARGE : SMALL;
    // A change of direction within the half second would leave two tweens pulling at the same
    // properties, so the running one ends first.
    Tween::stop(sizeTween);
    sizeTween =
        Tween::parallel(
            {Tween::to(disableMask, {{Property::ALPHA, big ? 0 : 1}}, RESIZE_SECONDS, Ease::QUAD_OUT),
             Tween::to(
                 plate,
                 {{Property::X, to.x}, {Property::Y, to.y}, {Property::WIDTH, to.width}, {Property::HEIGHT, to.height}},
                 RESIZE_SECONDS, Ease::QUAD_OUT)})
            ->playOnDisplayClock();
}

void MapSelecterItem::onMapSelect() {
    if (!isBig) {
        return;
    }
    // Touches go off before the selecter is told, so a second press cannot choose the stage twice.
    set_touchable(false);
    if (const auto owner = mapSelecter.lock()) {
        owner->mapSelect(id);
    }
}

} // namespace game
