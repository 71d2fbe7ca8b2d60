/*
 * Combines the roulette wheel with a legend that gives the chance of each slot type in percent.
 * setData feeds the same data to the wheel and to the percentage count, then writes the four
 * figures. The turning, stopping and closing are handed to the wheel, and its completion event is
 * sent on from here, so a listener needs to know only this object.
 */
#include "game/view/ui/labo/roulette/LaboProbability.h"

#include "game/component/PartsManager.h"
#include "game/view/ui/labo/roulette/LaboRoulette.h"
#include "platform/base/Event.h"
#include "platform/base/Value.h"
#include "platform/display/Image.h"

#include <cmath>
#include <numeric>

namespace game {

namespace {

constexpr double WHEEL_X = 335;
constexpr double WHEEL_WIDTH = 394;
constexpr double WHEEL_HEIGHT = 380;
constexpr double LEGEND_Y = 412;
constexpr double COLUMN_X = 22;
constexpr double COLUMN_PITCH = 162;
constexpr Color FIGURE_COLOR = 0xFFF300;

constexpr std::array COLUMNS{"A", "B", "C", "D"};
/// The slot value that each column counts.
constexpr std::array COLUMN_VALUES{1, 2, 3, 0};

} // namespace

LaboProbability::LaboProbability(Sprite* page, Sprite* imageLayer, double x, double y) {
    PartsManager::place(page, this, x, y);
    // The legend pictures go on the page's image layer, at the same origin as this object, so that
    // they line up with the figures placed here.
    const auto legend = PartsManager::addSprite(imageLayer, x, y);
    const std::array<Ref<TextBox>*, 4> labelFields{&labelA, &labelB, &labelC, &labelD};
    const std::array<Ref<Image>*, 4> unitFields{&unitA, &unitB, &unitC, &unitD};
    // The image and the text box of a column must be stored in their fields before placeLabel
    // runs, as it looks them up by column.
    for (size_t k = 0; k < COLUMNS.size(); ++k) {
        const double left = COLUMN_X + COLUMN_PITCH * static_cast<double>(k);
        const std::string type = COLUMNS.at(k);
        PartsManager::addImage(legend, left, LEGEND_Y, "LaboRouletteProbabilityIconType" + type);
        PartsManager::addImage(legend, left + 40, LEGEND_Y + 2, "LaboRouletteProbabilityLabelType" + type);
        PartsManager::addImage(legend, left, LEGEND_Y + 72, "LaboRouletteProbabilityLine");
        *unitFields.at(k) =
            PartsManager::addImage(legend, left + 112, LEGEND_Y + 44, "LaboRouletteProbabilityLabelUnit");
        *labelFields.at(k) = PartsManager::addTextBox(this, left + 60, LEGEND_Y + 38, 60, 30, 30, FIGURE_COLOR, "0");
        placeLabel(k);
    }
    roulette = make<LaboRoulette>();
    PartsManager::place(this, roulette, WHEEL_X, LaboRoulette::REST_Y);
    roulette->set_width(WHEEL_WIDTH);
    roulette->set_height(WHEEL_HEIGHT);
    roulette->addEventListener(Event::COMPLETE, bind(this, &LaboProbability::onRouletteComplete));
    set_touchable(false);
}

// Turns slots into whole percentages in column order A, B, C, D, which stand for the values 1, 2,
// 3, 0. The division assumes 360 slots in all, and a slot with another value is counted in no
// column.
std::array<int, 4> LaboProbability::percentages(const std::vector<int>& slots) {
    std::array<int, 4> counts{};
    for (const int slot : slots) {
        for (size_t k = 0; k < COLUMN_VALUES.size(); ++k) {
            counts.at(k) += slot == COLUMN_VALUES.at(k) ? 1 : 0;
        }
    }
    std::array<int, 4> figures{};
    for (size_t k = 0; k < counts.size(); ++k) {
        // Adding 0.5 before the floor rounds halves up: 45 slots are 12.5 percent and become 13.
        figures.at(k) = static_cast<int>(std::floor(counts.at(k) / 360.0 * 100 + 0.5));
    }
    // Rounding leaves the figures a little off 100; the difference goes to the last column that shows anything.
    const int difference = 100 - std::accumulate(figures.begin(), figures.end(), 0);
    int& a = figures[0];
    int& b = figures[1];
    int& c = figures[2];
    int& d = figures[3];
    if (d > 0) {
        d += difference;
    } else if (c > 0) {
        c += difference;
    } else if (b > 0) {
        b += difference;
    } else {
        // Reached when B, C and D all round to 0, which includes an empty slot list.
        a = 100;
    }
    return figures;
}

void LaboProbability::setData(const Value& data) {
    roulette->setData(data);
    std::vector<int> slots;
    for (const Value& slot : data["areaPanel"].items()) {
        slots.push_back(slot.toInt());
    }
    const std::array<int, 4> figures = percentages(slots);
    const auto labels = get_labels();
    for (size_t k = 0; k < labels.size(); ++k) {
        labels.at(k)->set_text(std::to_string(figures.at(k)));
        // Must follow set_text, because the position depends on the new text's width.
        placeLabel(k);
    }
}

void LaboProbability::placeLabel(size_t column) {
    const Ref<TextBox> label = get_labels().at(column);
    // Aligns the figure's right edge with the left edge of its unit picture, so one, two or three
    // digits all end at the same place.
    label->set_x(get_units().at(column)->get_x() - label->get_width());
}

void LaboProbability::setCardArea(int stopArea) {
    roulette->setCardArea(stopArea);
}

void LaboProbability::reset() {
    roulette->reset();
    for (const Ref<TextBox>& label : get_labels()) {
        // The figures stay blank until the next setData, which also places them again.
        label->set_text("");
    }
}

void LaboProbability::start() {
    roulette->start();
}

void LaboProbability::stop(int value) {
    roulette->stop(value);
}

void LaboProbability::onRouletteComplete() {
    dispatchEvent(Event::COMPLETE);
}

void LaboProbability::close() {
    roulette->close();
}

} // namespace game
