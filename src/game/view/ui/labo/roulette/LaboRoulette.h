#pragma once

#include "game/Prelude.h"
#include "game/view/ui/labo/roulette/Area.h"
#include "platform/display/Sprite.h"

#include <array>
#include <vector>

namespace game {

/// The synthesis wheel: one sector for each run of equal slots, a cursor that the server's answer stops, the gloss that
/// marks where a card acted, and the glows. The sectors stay put; the cursor turns.
class LaboRoulette : public Sprite {
public:
    static constexpr double RADIUS = 180;
    static constexpr double REST_Y = 212;
    static constexpr double SPIN_SECONDS = 15;

    LaboRoulette();

    /// The runs of a panel of slot values, from 12 o'clock clockwise. The last run and the first are never joined.
    static std::vector<Area> runsOf(const std::vector<int>& slots);

    /// Draws the sectors of an answer's `areaPanel`, and hides the gloss.
    void setData(const Value& data);
    /// Turns the gloss towards the side where a card acted: 1 top, 2 bottom, 3 left, 4 right; hides it otherwise.
    void setCardArea(int value);
    void reset();
    void start();
    /// Spins the cursor ten turns and on to degree `value`, and sends `Event::COMPLETE` when it stands.
    void stop(int value);
    void close();
    /// Hides or shows again what lies beneath the laboratory and has a life of its own: the space view's stars, the
    /// home page's ranking and the field's figures.
    static void showLayersBehind(bool value);
    static Ref<Shape> drawSector(double angle, const Ref<Texture>& texture, double radius = RADIUS);

    Ref<Sprite> plates;
    std::vector<Ref<Shape>> area;
    Ref<Sprite> lusterSp;
    Ref<Sprite> cursor;
    /// Indexed by slot value: failure, success, big success, miracle.
    std::array<Ref<Texture>, 4> colors;
    /// The cursor's target, in radians.
    double lastPoint = 0;
    double restScale = 1;

private:
    void onSpinEnd();
    void stopPulse();

    Ref<Image> centerGlow;
    Ref<Image> cursorGlow;
    Ref<Tween> spin;
    Ref<Tween> zoomBack;
    Ref<Tween> glowPulse;
    Ref<Tween> lusterPulse;
};

} // namespace game
