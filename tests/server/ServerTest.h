/*
 * Gives each test its own in-memory server with a fixed seed, a clock that the test moves by hand,
 * and a logged-in client. Tests act through the client's calls and use the accounts helper to
 * inspect or change stored players directly.
 */
#pragma once

#include "server/Call.h"
#include "support/Accounts.h"
#include "support/ServerClient.h"

#include <gmock/gmock.h>

namespace server {

/// A server on virtual time, and a client that is logged in to an account past the tutorial.
class ServerTest : public testing::Test {
protected:
    static constexpr Time MINUTE = 60;
    static constexpr Time HOUR = 60 * MINUTE;
    static constexpr Time DAY = 24 * HOUR;

    GameServer::Options options(const std::filesystem::path& database = Storage::IN_MEMORY) {
        // The clock reads now at each call, so a change to now takes effect at once. It captures
        // the fixture, which must outlive the server.
        return {.resources = TALVESSA_RESOURCES, .database = database, .clock = [this] { return now; }, .seed = 1};
    }
    support::ServerClient logIn(const std::string& guid) {
        support::ServerClient made(game, guid);
        made.login();
        return made;
    }
    Player player() { return accounts.load(client.guid); }
    void edit(const std::function<void(Player&)>& change) { accounts.edit(client.guid, change); }
    int id(std::string_view name) const { return accounts.id(name); }

    /// One field of every row.
    static std::vector<int> column(const Value& rows, std::string_view key) {
        std::vector<int> numbers;
        for (const Value& row : rows.items()) {
            numbers.push_back(row[key].toInt());
        }
        return numbers;
    }

    // Members are built in this order, and each needs those before it: the server reads now, and
    // the client needs both the server and the accounts.
    Time now = 1'800'000'000;
    GameServer game{options()};
    const Master& master = game.get_master();
    support::Accounts accounts{game};
    support::ServerClient client = logIn(accounts.finishedTutorial());
};

} // namespace server
