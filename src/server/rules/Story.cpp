/*
 * Moves a player through the tutorial and story: it stores progress, raises levels, restocks the
 * synthesis lesson and sends mails that are due. Levels depend on the symbols found, mails on
 * progress and area level. saveProgress and resume both raise levels before they supply the
 * lesson, and settle works on the state that a call leaves behind.
 */
#include "server/rules/Story.h"

#include "server/rules/Holdings.h"

#include <algorithm>

namespace server::story {

namespace {

void raiseLevel(Player& player, const Master::Level& level) {
    // Without the symbol nothing changes. The maximum keeps levels from falling, whatever order
    // the entries come in.
    if (player.found.contains(level.symbol)) {
        player.areaLevel = std::max(player.areaLevel, level.area);
        player.planetLevel = std::max(player.planetLevel, level.planet);
        player.sawEnding = player.sawEnding || level.ending;
    }
}

/// The lesson cannot be left until its synthesis is done, so whatever is missing for it is replaced.
void supplyLesson(const Master& master, Player& player) {
    if (!isInSynthesisLesson(player)) {
        return;
    }
    const Master::Recipe& recipe = master.recipes.at(master.tutorial.recipe);
    player.recipes.insert(recipe.id);
    player.coins = std::max(player.coins, recipe.cost);
    for (const Amount& material : recipe.materials) {
        // Only the shortage is added: with 1 of 3 held, 2 come in. With 5 held the result is -2,
        // which adds no pieces.
        holdings::addItem(player, material.id, material.count - holdings::count(player.items, material.id));
    }
    holdings::add(player.cards, master.tutorial.card, 1 - holdings::count(player.cards, master.tutorial.card));
}

} // namespace

void reach(Player& player, Progress progress) {
    player.progress = std::max<int>(player.progress, progress);
}

void saveProgress(const Master& master, Player& player, int progress) {
    player.progress = progress;
    for (const Master::Level& level : master.levels) {
        // Only the levels tied to exactly this progress are raised here. resume goes through them
        // all, which catches up on any that were skipped.
        if (level.progress == progress) {
            raiseLevel(player, level);
        }
    }
    supplyLesson(master, player);
}

void resume(const Master& master, Player& player) {
    for (const Master::Level& level : master.levels) {
        raiseLevel(player, level);
    }
    supplyLesson(master, player);
}

void settle(const Master& master, Player& player, Time now) {
    // The lesson's mail sends the player to the laboratory, which cannot be reached from Earth.
    if (player.progress == OPENING_OVER && player.questsCleared.contains(SECOND_QUEST) && !player.trip) {
        // This comes before the loop, so letters that wait for LESSON_MAIL_SENT go out in the same
        // call.
        player.progress = LESSON_MAIL_SENT;
    }
    for (const auto& [id, letter] : master.letters) {
        // The insert stands last, so a letter is marked as sent only once it is due. An insert
        // that finds the id already there skips the letter, which keeps it from being sent twice.
        if (player.progress < letter.progress || player.areaLevel < letter.level ||
            !player.mailsSent.insert(id).second) {
            continue;
        }
        // New mails go to the back with the last id plus one, so ids rise through the list.
        const int mailId = player.mails.empty() ? 1 : player.mails.back().id + 1;
        player.mails.push_back({mailId, letter.title, letter.text, id, false, now});
        if (letter.requestFrom != 0 && !player.friends.contains(letter.requestFrom)) {
            player.requests.insert(letter.requestFrom);
        }
    }
}

} // namespace server::story
