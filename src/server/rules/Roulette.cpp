#include "server/rules/Roulette.h"

#include <algorithm>
#include <array>

namespace server::roulette {

namespace {

constexpr int DEGREES = 360;
/// The degree at which the top, bottom, left and right halves begin.
constexpr std::array HALVES = {270, 90, 180, 0};

} // namespace

const Wheel& wheelFor(const Master& master, const Player& player, const Master::Recipe& recipe) {
    if (player.wheels.contains(recipe.id)) {
        return player.wheels.at(recipe.id);
    }
    const int rarity = master.items.at(recipe.product).rarity;
    return std::ranges::lower_bound(master.wheels, rarity, {}, &Master::Wheel::rarity)->slots;
}

bool canUse(const Wheel& wheel, const Master::Card& card) {
    return std::ranges::count(wheel, card.from) > 0;
}

int useCard(Wheel& wheel, const Master::Card& card) {
    const auto changeable = [&](int start) {
        std::vector<int> degrees;
        for (int degree = start; degree < start + DEGREES / 2; ++degree) {
            if (wheel[degree % DEGREES] == card.from) {
                degrees.push_back(degree % DEGREES);
            }
        }
        return degrees;
    };
    const auto* half = std::ranges::max_element(HALVES, {}, [&](int start) { return changeable(start).size(); });
    std::vector<int> degrees = changeable(*half);
    degrees.resize(std::min<size_t>(degrees.size(), card.degrees));
    for (const int degree : degrees) {
        wheel[degree] = card.to;
    }
    return static_cast<int>(half - HALVES.begin()) + 1;
}

int spin(const Wheel& wheel, Random& random) {
    const int degree = random.below(DEGREES);
    // The cursor stops on a slot's leading edge, which for a sector's first slot is the line between two outcomes.
    const int next = (degree + 1) % DEGREES;
    const bool onTheLine = wheel[(degree + DEGREES - 1) % DEGREES] != wheel[degree];
    return onTheLine && wheel[next] == wheel[degree] ? next : degree;
}

} // namespace server::roulette
