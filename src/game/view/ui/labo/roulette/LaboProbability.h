#pragma once

#include "game/Prelude.h"
#include "platform/display/Sprite.h"

#include <array>
#include <vector>

namespace game {

class LaboRoulette;
class TextBox;

/// The wheel with its legend beneath: the share of each outcome in whole per cent, success, big success, miracle and
/// failure from left to right.
class LaboProbability : public Sprite {
public:
    /// The legend's pictures go into `imageLayer`, so that they lie with the page's other static pictures.
    LaboProbability(Sprite* page, Sprite* imageLayer, double x, double y);

    /// Success, big success, miracle and failure in whole per cent, which always add up to 100.
    static std::array<int, 4> percentages(const std::vector<int>& slots);

    void setData(const Value& data);
    void setCardArea(int stopArea);
    void reset();
    void start();
    /// Spins to degree `value` and sends `Event::COMPLETE` when the cursor stands.
    void stop(int value);
    void close();

    /// The figures, and the per-cent sign after each: success, big success, miracle, failure.
    std::array<Ref<TextBox>, 4> get_labels() const { return {labelA, labelB, labelC, labelD}; }

    Ref<LaboRoulette> roulette;
    Ref<TextBox> labelA;
    Ref<TextBox> labelB;
    Ref<TextBox> labelC;
    Ref<TextBox> labelD;
    Ref<Image> unitA;
    Ref<Image> unitB;
    Ref<Image> unitC;
    Ref<Image> unitD;

private:
    void onRouletteComplete();
    void placeLabel(size_t column);
    std::array<Ref<Image>, 4> get_units() const { return {unitA, unitB, unitC, unitD}; }
};

} // namespace game
