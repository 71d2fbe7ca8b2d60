/*
 * Answers the laboratory's calls: which recipes to list, the roulette wheel of one recipe, playing
 * a card on that wheel, and the spin that turns materials into a product. Each call about a wheel
 * first passes the ownership check and then gets the wheel from the roulette rules. A wheel
 * changed by a card is kept with the player under the recipe's id, so cards played in one call
 * still count when a later call spins, and the spin removes it.
 */
#include "server/rules/Holdings.h"
#include "server/rules/Roulette.h"
#include "server/rules/Story.h"
#include "server/services/Services.h"

#include <algorithm>

namespace server {

namespace {

const Master::Recipe& ownedRecipe(const Call& call) {
    const Master::Recipe& recipe = known(call.master.recipes, call.parameters.number(0));
    require(call.player.recipes.contains(recipe.id), "レシピを持っていません。");
    return recipe;
}

Value wheelAnswer(const Call& call, const roulette::Wheel& wheel) {
    Value cards = Value::list();
    // Goes through all cards of the master data, held or not. isUse therefore says only whether
    // the wheel accepts the card; the client has to look at hold as well.
    for (const auto& [id, card] : call.master.cards) {
        cards.push(Value::record({{"card_id", id},
                                  {"hold", holdings::count(call.player.cards, id)},
                                  {"isUse", roulette::canUse(wheel, card) ? 1 : 0}}));
    }
    return Value::record({{"areaPanel", Value::listOf(wheel)}, {"cardList", cards}});
}

/// Recipes on sale are listed too; the laboratory greys them.
Value getSynthesisList(Call& call) {
    Value listed = Value::list();
    for (const auto& [id, recipe] : call.master.recipes) {
        if (holdings::recipeStatus(call.master, call.player, id) >= holdings::ON_SALE) {
            listed.push(id);
        }
    }
    return Value::record({{"recipeList", listed}});
}

Value getRoulette(Call& call) {
    const Master::Recipe& recipe = ownedRecipe(call);
    if (story::isInSynthesisLesson(call.player)) {
        // A lesson that starts over needs failures for its card to change.
        call.player.wheels.erase(recipe.id);
    }
    return wheelAnswer(call, roulette::wheelFor(call.master, call.player, recipe));
}

Value useCard(Call& call) {
    const Master::Recipe& recipe = ownedRecipe(call);
    const Master::Card& card = known(call.master.cards, call.parameters.number(1));
    roulette::Wheel wheel = roulette::wheelFor(call.master, call.player, recipe);
    require(roulette::canUse(wheel, card), "このカードはいま使えません。");
    holdings::take(call.player.cards, card.id, 1);
    const int half = roulette::useCard(wheel, card);
    // The wheel above is a local copy. Without this write the card would be spent and its effect
    // lost with the call.
    call.player.wheels[recipe.id] = wheel;
    return wheelAnswer(call, wheel).set("stopArea", half);
}

Value executeSynthesis(Call& call) {
    Player& player = call.player;
    const Master::Recipe& recipe = ownedRecipe(call);
    // The result is dropped; the call stands for its range check, which admits only 1.
    call.parameters.number(1, 1, 1);
    holdings::payCoins(player, recipe.cost);
    for (const Amount& material : recipe.materials) {
        // Normal grade goes first and star grade fills the gap: with 3 needed and 2 normal ones
        // held, 2 normal and 1 star are taken.
        const int normal = std::min(material.count, holdings::count(player.items, material.id));
        holdings::take(player.items, material.id, normal);
        holdings::take(player.starItems, material.id, material.count - normal);
    }

    const roulette::Wheel wheel = roulette::wheelFor(call.master, player, recipe);
    // The spin below works on the copy, so the stored wheel can go now. It goes whatever the
    // outcome, and played cards count for one spin only.
    player.wheels.erase(recipe.id);
    const int degree = roulette::spin(wheel, call.random);
    const int outcome = wheel[degree];
    const bool star = outcome >= BIG_SUCCESS;
    player.successes += outcome >= SUCCESS ? 1 : 0;
    player.bigSuccesses += star ? 1 : 0;

    Value made = Value::list();
    // An outcome with a yield of 0 leaves the list empty, though coins and materials are already
    // spent. A symbol comes as a single piece even if the yield is 3.
    if (const int yield = call.master.rules.pieces.at(outcome); yield > 0) {
        const int pieces = isSymbol(recipe.product) ? 1 : yield;
        holdings::addItem(player, recipe.product, pieces, star);
        made.push(Value::record({{"itemId", recipe.product}, {"isStar", star ? 1 : 0}, {"num", pieces}}));
    }
    // A miracle is followed by one of six shows: the one of the product's rarity.
    const Value miracle = Value::record({{"id", call.master.items.at(recipe.product).rarity}});
    return Value::record({{"juddeAreaKey", degree},
                          {"juddeArea", outcome},
                          {"miracle", outcome == MIRACLE ? miracle : nullptr},
                          {"addItems", made},
                          {"cost", recipe.cost}});
}

constexpr Method METHODS[] = {
    {"AMFLaboService.getSynthesisList", getSynthesisList},
    {"AMFLaboService.getRoulette", getRoulette},
    {"AMFLaboService.useCard", useCard},
    {"AMFLaboService.executeSynthesis", executeSynthesis},
};

} // namespace

std::span<const Method> laboService() {
    return METHODS;
}

} // namespace server
