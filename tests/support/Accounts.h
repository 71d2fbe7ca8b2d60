#pragma once

#include "server/GameServer.h"

#include <functional>

namespace support {

/// Prepares accounts in a server's storage, and reads them back. Everything takes an account's guid.
///
///     Accounts accounts(server);
///     const std::string guid = accounts.finishedTutorial();
///     accounts.giveSymbols(guid, 4);
///     accounts.giveItem(guid, accounts.id("わき水"), 3);
///     accounts.edit(guid, [](server::Player& player) {
///         player.coins = 5000;
///         player.tools[server::TOOL_WARP] = 1;
///     });
///     ...
///     EXPECT_EQ(accounts.load(guid).coins, 4850);
class Accounts {
public:
    explicit Accounts(server::GameServer& target) : server(target) {}

    /// As a first login leaves it.
    std::string fresh();
    /// The tutorial really played up to that saved progress, such as 305, 704 or 902.
    std::string atProgress(int progress);
    /// Past the tutorial, at home and with full stamina. It has 1000 coins, 50 gems, the tutorial's three recipes
    /// and the computer players as its first friends; its item box, mailbox and picture book are empty, and it has
    /// no friend requests.
    std::string finishedTutorial(const std::string& name = "テスト");

    server::Player load(const std::string& guid);
    /// Changes the stored state. The story's mails that the change makes due are left out.
    void edit(const std::string& guid, const std::function<void(server::Player&)>& change);

    /// The id of the item, card or tool of that name, and of the recipe that makes the item of that name.
    int id(std::string_view name) const;
    int recipeId(std::string_view name) const;

    /// Adds to the item box and to the picture book.
    void giveItem(const std::string& guid, int itemId, int count, int starCount = 0);
    /// The recipe, with the materials and the coins for so many syntheses.
    void giveRecipe(const std::string& guid, int recipe, int syntheses = 1);
    /// Symbols 1 to `count`. With `storyTold` the levels that they bring are raised now, else at the next login.
    void giveSymbols(const std::string& guid, int count, bool storyTold = true);
    /// Adds a mail at the top and gives its id. It carries the gifts of the master's mail `rewardId`, or none.
    int giveMail(const std::string& guid, const std::string& title, const std::string& text, int rewardId = 0);
    /// A `rewardId` whose gifts include one of that type.
    int rewardWith(server::RewardType type) const;
    /// Puts the player on a node of a stage, which is opened if need be, with those items and cards in the rucksack.
    void putOnStage(const std::string& guid, int stage, int node = server::SHIP_NODE,
                    const std::vector<int>& rucksack = {});

    void makeFriends(const std::string& guid, const std::string& otherGuid);
    void sendRequest(const std::string& fromGuid, const std::string& toGuid);

private:
    server::GameServer& server;
};

} // namespace support
