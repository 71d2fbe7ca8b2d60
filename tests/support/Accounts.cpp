/*
 * Prepares player records directly in the server's storage, so that a test can begin from a chosen
 * state. A guid comes from a ServerClient that logs in, and the account outlives that client.
 * Changes to an account then go through `edit`, which loads a copy, changes it and saves the whole
 * record. Because the last save wins, an `edit` of the same account inside another one would be
 * overwritten by the outer save.
 */
#include "support/Accounts.h"

#include "server/rules/Holdings.h"
#include "server/rules/Stamina.h"
#include "server/rules/Story.h"
#include "support/ServerClient.h"

#include <algorithm>

namespace support {

using server::Player;

std::string Accounts::fresh() {
    ServerClient client(server);
    client.login();
    return client.guid;
}

std::string Accounts::atProgress(int progress) {
    ServerClient client(server);
    client.login();
    client.playTutorial(progress);
    return client.guid;
}

// Coins and gems are set, not added. The recipes inserted are those that the master lists for
// stage 0.
std::string Accounts::finishedTutorial(const std::string& name) {
    std::string guid = fresh();
    edit(guid, [&](Player& player) {
        player.name = name;
        player.progress = server::story::TUTORIAL_OVER;
        player.coins = 1000;
        player.gems = 50;
        player.mails.clear();
        for (const auto& [recipeId, recipe] : server.get_master().recipes) {
            if (recipe.stage == 0) {
                player.recipes.insert(recipeId);
            }
        }
    });
    return guid;
}

Player Accounts::load(const std::string& guid) {
    // `value()` throws when the storage gives nothing back, so a wrong guid ends the test here.
    return server.get_storage().load(guid).value();
}

void Accounts::edit(const std::string& guid, const std::function<void(Player&)>& change) {
    Player player = load(guid);
    // Stamina that is set here must not be topped up for the time before.
    server::stamina::regain(server.get_master(), player, server.now());
    change(player);
    // The story is settled on a copy, and only its record of sent mails is taken over. The mails
    // then count as sent without lying in the mailbox, and nothing else that settling changes is
    // saved.
    Player settled = player;
    server::story::settle(server.get_master(), settled, server.now());
    player.mailsSent = settled.mailsSent;
    server.get_storage().save(player);
}

int Accounts::id(std::string_view name) const {
    return server.get_master().goods(name).id;
}

int Accounts::recipeId(std::string_view name) const {
    // Goes from name to item id to recipe id. `at` throws for an item that no recipe makes.
    return server.get_master().recipes.at(server::recipeIdOf(id(name))).id;
}

void Accounts::giveItem(const std::string& guid, int itemId, int count, int starCount) {
    edit(guid, [&](Player& player) {
        server::holdings::addItem(player, itemId, count);
        server::holdings::addItem(player, itemId, starCount, true);
    });
}

void Accounts::giveRecipe(const std::string& guid, int recipe, int syntheses) {
    const server::Master::Recipe& source = server.get_master().recipes.at(recipe);
    edit(guid, [&](Player& player) {
        player.recipes.insert(recipe);
        // With a cost of 20 and 3 syntheses this adds 60 coins. With 0 syntheses only the recipe
        // is given.
        player.coins += source.cost * syntheses;
        for (const server::Amount& material : source.materials) {
            if (syntheses > 0) {
                server::holdings::addItem(player, material.id, material.count * syntheses);
            }
        }
    });
}

void Accounts::giveSymbols(const std::string& guid, int count, bool storyTold) {
    edit(guid, [&](Player& player) {
        for (int number = 1; number <= count; ++number) {
            // Symbols already found are passed over, so asking for 4 after 2 adds just numbers 3
            // and 4.
            if (!player.found.contains(server::symbolId(number))) {
                server::holdings::addItem(player, server::symbolId(number), 1);
            }
        }
        if (storyTold) {
            server::story::resume(server.get_master(), player);
        }
    });
}

int Accounts::giveMail(const std::string& guid, const std::string& title, const std::string& text, int rewardId) {
    int mailId = 0;
    edit(guid, [&](Player& player) {
        // One more than the last mail's id, so 8 after 7. This relies on new mails being put at
        // the end.
        mailId = player.mails.empty() ? 1 : player.mails.back().id + 1;
        player.mails.push_back({mailId, title, text, rewardId, false, server.now()});
    });
    return mailId;
}

int Accounts::rewardWith(server::RewardType type) const {
    for (const auto& [letterId, letter] : server.get_master().letters) {
        if (std::ranges::count(letter.gives, type, &server::Reward::type) > 0) {
            return letterId;
        }
    }
    throw std::out_of_range("no mail gives that type of reward");
}

void Accounts::putOnStage(const std::string& guid, int stage, int node, const std::vector<int>& rucksack) {
    edit(guid, [&](Player& player) {
        // The level is never lowered: a player at 5 who is put on stage 3 keeps 5. The trip is
        // replaced as a whole, along with its old rucksack.
        player.areaLevel = std::max(player.areaLevel, stage);
        player.trip = server::Trip{.stage = stage, .node = node, .lastSeen = server.now()};
        for (const int thing : rucksack) {
            (server.get_master().cards.contains(thing) ? player.trip->cards : player.trip->items).push_back(thing);
        }
    });
}

void Accounts::makeFriends(const std::string& guid, const std::string& otherGuid) {
    // Friends are kept by player id, not by guid. Each side is a separate record and needs its own
    // `edit`.
    edit(guid, [&](Player& player) { player.friends.insert(load(otherGuid).id); });
    edit(otherGuid, [&](Player& player) { player.friends.insert(load(guid).id); });
}

void Accounts::sendRequest(const std::string& fromGuid, const std::string& toGuid) {
    edit(toGuid, [&](Player& player) { player.requests.insert(load(fromGuid).id); });
}

} // namespace support
