#pragma once

#include "platform/base/Bytes.h"
#include "server/Player.h"

#include <filesystem>
#include <memory>
#include <mutex>

struct sqlite3;

namespace server {

/// The tokens of an account, with what it takes to answer its last call again.
struct Session {
    std::string token;
    std::string previousToken;
    std::string lastCall;
    platform::Bytes lastAnswer;
};

/// The players, in one SQLite file that only its owner can read. Any thread may use it.
/// Every function throws `std::runtime_error` when the database fails.
class Storage {
public:
    /// As a path, gives a database that is gone with this object.
    static constexpr const char* IN_MEMORY = ":memory:";
    /// The ids below it belong to the computer players.
    static constexpr int FIRST_ACCOUNT_ID = 101;

    /// Keeps other threads out, and undoes all that was saved since its start unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Storage& owner);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        /// Returns once the changes are on the disk.
        void commit();

    private:
        Storage& storage;
        std::lock_guard<std::recursive_mutex> lock;
        bool committed = false;
    };

    /// Makes the file and its folder when they are missing.
    explicit Storage(const std::filesystem::path& path);

    std::optional<Player> load(const std::string& guid);
    std::optional<Player> load(int id);
    /// Adds or replaces the player with that id.
    void save(const Player& player);
    int nextAccountId();

    /// These three give at most `limit` players, never the one with the id `except`.
    std::vector<Player> named(const std::string& part, int except, int limit);
    /// Those who acted last come first.
    std::vector<Player> onStage(int stage, int except, int limit);
    /// Those who have found the most items come first.
    std::vector<Player> finishers(int except, int limit);

    Session loadSession(int id);
    void saveSession(int id, const Session& session);
    bool isCurrentToken(const std::string& token);

private:
    class Statement;

    void execute(const char* sql);

    std::recursive_mutex mutex;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

} // namespace server
