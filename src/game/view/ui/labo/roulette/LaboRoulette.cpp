/*
 * Draws a wheel of coloured sectors from an answer's list of slot values and turns a cursor over
 * it to a given degree. setData groups equal neighbouring slots into runs and draws a fan shape
 * for each run that has a texture; setCardArea then turns the gloss, which setData has just
 * hidden. A spin takes its start scale from start and its target from stop, whose tweens end in
 * onSpinEnd. reset puts the cursor back and restarts the glows, but it also clears the sectors, so
 * setData has to come after it.
 */
#include "game/view/ui/labo/roulette/LaboRoulette.h"

#include "game/asset/AssetLoader.h"
#include "game/component/PartsManager.h"
#include "game/core/SoundManager.h"
#include "game/view/fieldMap/FieldMap.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/home/Cosmos.h"
#include "game/view/ui/home/HomeTop.h"
#include "game/view/ui/home/Ranking.h"
#include "platform/base/Event.h"
#include "platform/base/Value.h"
#include "platform/display/Image.h"
#include "platform/display/Shape.h"
#include "platform/display/Texture.h"
#include "platform/tween/Tween.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

// During a spin the wheel grows to this scale and sinks ZOOM_DROP below REST_Y, to 212 + 100 =
// 312. The scale is absolute, not a factor on restScale.
constexpr double SPIN_ZOOM = 1.2;
constexpr double ZOOM_SECONDS = 0.5;
constexpr double ZOOM_DROP = 100;
constexpr double TEXTURE_SCALE = 1.25;
constexpr double TEXTURE_OFFSET = -158;
constexpr double GLOW_SECONDS = 1;
constexpr double LUSTER_SECONDS = 0.8;
constexpr double LUSTER_ALPHA = 0.8;
constexpr int TURNS = 10;

/// The pictures of the sectors: success, big success, miracle and failure.
constexpr std::string_view BitmapA = "LaboRouletteDistributionIconTypeA";
constexpr std::string_view BitmapB = "LaboRouletteDistributionIconTypeB";
constexpr std::string_view BitmapC = "LaboRouletteDistributionIconTypeC";
constexpr std::string_view BitmapD = "LaboRouletteDistributionIconTypeD";
/// By slot value.
constexpr std::array SECTOR_TEXTURES{BitmapD, BitmapA, BitmapB, BitmapC};

/// How the gloss turns for each side a card can act on, in degrees, by the answer's code 1 to 4.
constexpr std::array LUSTER_TURNS{0.0, 180.0, -90.0, 90.0};

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// Pulses between `low` and `high` without end.
Ref<Tween> pulse(const Ref<DisplayObject>& target, double high, double seconds) {
    // The first leg fades to 0, so the target should already stand at `high` when the tween
    // starts. One full pulse takes twice `seconds`.
    return Tween::repeat(Tween::serial(
        {Tween::to(target, {{Property::ALPHA, 0}}, seconds), Tween::to(target, {{Property::ALPHA, high}}, seconds)}));
}

} // namespace

// Each layer is tested first, since the pages and the field need not exist. The class itself only
// hides the layers, in start; showing them again is left to the caller.
void LaboRoulette::showLayersBehind(bool value) {
    if (PageManager::cosmos && PageManager::cosmos->starLayer) {
        PageManager::cosmos->starLayer->set_visible(value);
    }
    if (PageManager::home && PageManager::home->ranking) {
        PageManager::home->ranking->set_visible(value);
    }
    const Ref<FieldMap>& field = GameConfig::fieldMap;
    if (field && field->character) {
        for (const auto& layer : {field->character, field->characterName, field->animationLayer, field->locketLayer}) {
            if (layer) {
                layer->set_visible(value);
            }
        }
    }
}

// The order of creation is the drawing order: sectors, gloss, wheel picture, cursor, centre glow.
// plates must stay declared before lusterSp in the header, because members are initialised in
// order of declaration.
LaboRoulette::LaboRoulette()
    : plates(PartsManager::addSprite(this, 0, 0)), lusterSp(PartsManager::addSprite(this, 0, 0, false)) {
    PartsManager::addImage(lusterSp, -171, -170, "LaboRouletteDistributionIconLuster");
    PartsManager::addImage(this, -246, -232, "LaboRouletteWheel");
    cursor = PartsManager::addSprite(this, 0, 0);
    PartsManager::addImage(cursor, -50, -218, "LaboRouletteCursor");
    cursorGlow = PartsManager::addImage(cursor, -23, -202, "LaboRouletteCursorEffect02");
    cursorGlow->set_blendMode(BlendMode::ADD);
    centerGlow = PartsManager::addImage(this, -35, -33, "LaboRouletteCursorEffect01");
    centerGlow->set_blendMode(BlendMode::ADD);
    for (size_t value = 0; value < colors.size(); ++value) {
        colors.at(value) = GameConfig::assetLoader->texture(SECTOR_TEXTURES.at(value));
    }
    set_touchable(false);
}

// The run's `angle` counts its slots, one degree each, so 360 slots fill the circle. {1, 1, 0, 2,
// 2, 2} gives (1, 2), (0, 1), (2, 3) as type and angle; an empty panel gives no runs.
std::vector<Area> LaboRoulette::runsOf(const std::vector<int>& slots) {
    std::vector<Area> runs;
    for (size_t k = 0; k < slots.size(); ++k) {
        if (k == 0 || slots.at(k) != slots.at(k - 1)) {
            runs.push_back({.type = slots.at(k), .angle = 1});
        } else {
            ++runs.back().angle;
        }
    }
    return runs;
}

void LaboRoulette::setData(const Value& data) {
    for (const Ref<Shape>& shape : area) {
        shape->dispose();
    }
    area.clear();
    plates->removeChildren();
    lusterSp->set_visible(false);

    std::vector<int> slots;
    for (const Value& slot : data["areaPanel"].items()) {
        slots.push_back(slot.toInt());
    }
    // Degree 0 of a shape points right, so -90 puts the first sector's edge at 12 o'clock, where
    // the cursor picture points at rotation 0. That way degree `value` of stop falls on the slot
    // with that index.
    double running = -90;
    for (const Area& run : runsOf(slots)) {
        // A value that has no colour leaves its degrees blank.
        if (run.type >= 0 && run.type < std::ssize(colors) && colors.at(run.type)) {
            const Ref<Shape> shape = drawSector(run.angle, colors.at(run.type));
            shape->set_rotation(radians(running));
            plates->addChild(shape);
            area.push_back(shape);
        }
        // Blank runs advance the angle too, or the later sectors would slide back. With runs of
        // 200 and 160 the second starts at -90 + 200 = 110.
        running += run.angle;
    }
}

// The sector starts at degree 0 of its own space, and the caller rotates it into place. A negative
// angle runs the other way round, and 0 leaves just the centre and one rim point.
Ref<Shape> LaboRoulette::drawSector(double angle, const Ref<Texture>& texture, double radius) {
    const int degrees = static_cast<int>(std::lround(angle));
    std::vector<Point> points{{0, 0}, {radius, 0}};
    const int direction = degrees < 0 ? -1 : 1;
    // One rim point per degree, the last included: 90 degrees give the centre, the starting point
    // and 90 more, 92 in all.
    for (int a = direction; a != degrees + direction && degrees != 0; a += direction) {
        points.push_back({radius * std::cos(radians(a)), radius * std::sin(radians(a))});
    }
    const auto shape = make<Shape>();
    const Matrix textureMatrix =
        Matrix::scaling(TEXTURE_SCALE, TEXTURE_SCALE).then(Matrix::translation(TEXTURE_OFFSET, TEXTURE_OFFSET));
    shape->fillFan(points, *texture, textureMatrix);
    return shape;
}

// Codes count from 1 and the table from 0, so code 3 reads entry 2, -90 degrees. The range check
// also keeps at() from throwing.
void LaboRoulette::setCardArea(int value) {
    if (value < 1 || value > std::ssize(LUSTER_TURNS)) {
        lusterSp->set_visible(false);
        return;
    }
    lusterSp->set_rotation(radians(LUSTER_TURNS.at(value - 1)));
    lusterSp->set_visible(true);
}

void LaboRoulette::reset() {
    Tween::stop(spin);
    Tween::stop(zoomBack);
    cursor->set_rotation(0);
    for (const Ref<Shape>& shape : area) {
        shape->dispose();
    }
    area.clear();
    plates->removeChildren();
    lusterSp->set_visible(false);

    // The old pulses go before the alphas are set, since they would go on writing to the same
    // property. The alphas are then put at their peaks, where the new pulses begin.
    stopPulse();
    centerGlow->set_alpha(1);
    cursorGlow->set_alpha(1);
    lusterSp->set_alpha(LUSTER_ALPHA);
    glowPulse = Tween::parallel({pulse(centerGlow, 1, GLOW_SECONDS), pulse(cursorGlow, 1, GLOW_SECONDS)})->play();
    lusterPulse = pulse(lusterSp, LUSTER_ALPHA, LUSTER_SECONDS)->play();
}

void LaboRoulette::start() {
    // Taken before stop enlarges the wheel; onSpinEnd returns both axes to this one value.
    restScale = get_scaleX();
    GameConfig::soundManager->seRequest(SeKind::Evolve);
    showLayersBehind(false);
}

void LaboRoulette::stop(int value) {
    GameConfig::soundManager->seRequest(SeKind::Roulette);
    // The ten full turns are added to the target: stop(90) aims at 3690 degrees, about 64.4
    // radians.
    lastPoint = radians(value + 360 * TURNS);
    Tween::stop(spin);
    Tween::stop(zoomBack);
    // The zoom is over after half a second, while the turn lasts SPIN_SECONDS; the handler hangs
    // on the group, so it waits for the longer of the two.
    spin = Tween::parallel(
               {Tween::to(cursor, {{Property::ROTATION, lastPoint}}, SPIN_SECONDS, Ease::CUBIC_IN_OUT),
                Tween::to(
                    this,
                    {{Property::SCALE_X, SPIN_ZOOM}, {Property::SCALE_Y, SPIN_ZOOM}, {Property::Y, REST_Y + ZOOM_DROP}},
                    ZOOM_SECONDS)})
               ->onComplete(bind(this, &LaboRoulette::onSpinEnd))
               ->play();
}

// The event goes out before the zoom back starts, so the wheel is still enlarged at that moment.
void LaboRoulette::onSpinEnd() {
    dispatchEvent(Event::COMPLETE);
    zoomBack = Tween::to(this, {{Property::SCALE_X, restScale}, {Property::SCALE_Y, restScale}, {Property::Y, REST_Y}},
                         ZOOM_SECONDS)
                   ->play();
}

// The pulses repeat without end and have to be stopped by hand. Sectors and cursor stay as they
// are until reset.
void LaboRoulette::close() {
    stopPulse();
}

void LaboRoulette::stopPulse() {
    Tween::stop(glowPulse);
    Tween::stop(lusterPulse);
}

} // namespace game
