/*
 * Keeps each player as one JSON text in SQLite, beside columns copied out for lookups, and each
 * session in a second table. The describe functions name the fields for both directions: save
 * writes through them and nextPlayer reads through them. The public calls each build a short-lived
 * Statement, which takes the lock, prepares, binds and steps. A Transaction holds the same
 * recursive mutex, so its own thread can go on making such calls inside it while other threads
 * wait.
 */
#include "server/Storage.h"

#include "platform/base/Json.h"
#include "server/Fields.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace server {

// The keys are part of the saved text, so a renamed one no longer matches the rows written before.
void describe(fields::Of<Trip> auto& trip, auto field) {
    field("stage", trip.stage);
    field("node", trip.node);
    field("items", trip.items);
    field("cards", trip.cards);
    field("searching", trip.searching);
    field("presentsFrom", trip.presentsFrom);
    field("lastSeen", trip.lastSeen);
}

void describe(fields::Of<Mail> auto& mail, auto field) {
    field("id", mail.id);
    field("title", mail.title);
    field("text", mail.text);
    field("rewardId", mail.rewardId);
    field("opened", mail.opened);
    field("sent", mail.sent);
}

// A new member of Player has to be named here as well, or its value is lost between save and load.
void describe(fields::Of<Player> auto& player, auto field) {
    field("id", player.id);
    field("guid", player.guid);
    field("name", player.name);
    field("progress", player.progress);
    field("areaLevel", player.areaLevel);
    field("planetLevel", player.planetLevel);
    field("sawEnding", player.sawEnding);
    field("coins", player.coins);
    field("gems", player.gems);
    field("stamina", player.stamina);
    field("staminaSince", player.staminaSince);
    field("loginTime", player.loginTime);
    field("clockAnchor", player.clockAnchor);
    field("barrierCharges", player.barrierCharges);
    field("itemSlots", player.itemSlots);
    field("cardSlots", player.cardSlots);
    field("items", player.items);
    field("starItems", player.starItems);
    field("cards", player.cards);
    field("tools", player.tools);
    field("recipes", player.recipes);
    field("found", player.found);
    field("successes", player.successes);
    field("bigSuccesses", player.bigSuccesses);
    field("searches", player.searches);
    field("trip", player.trip);
    field("wheels", player.wheels);
    field("mails", player.mails);
    field("mailsSent", player.mailsSent);
    field("questsCleared", player.questsCleared);
    field("drinkBought", player.drinkBought);
    field("starBonusTaken", player.starBonusTaken);
    field("homeBonusTaken", player.homeBonusTaken);
    field("friends", player.friends);
    field("requests", player.requests);
}

namespace {

/// A player is one JSON text; the other columns repeat what players are looked up by.
constexpr const char* SCHEMA = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS player (
        id INTEGER PRIMARY KEY, guid TEXT UNIQUE, name TEXT NOT NULL, stage INTEGER NOT NULL,
        last_seen INTEGER NOT NULL, saw_ending INTEGER NOT NULL, found INTEGER NOT NULL, state TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS session (
        player INTEGER PRIMARY KEY, token TEXT NOT NULL UNIQUE, previous_token TEXT NOT NULL,
        last_call TEXT NOT NULL, last_answer BLOB);
)";

// Threads that share a Storage are kept apart by its mutex, so this wait is for locks held by
// other connections to the file.
constexpr int BUSY_TIMEOUT_MS = 5000;

/// SQLite gives its journal files the permissions of the database, so this covers them too.
void makeOwnersFile(const std::filesystem::path& path) {
    // A bare file name has no parent path, and then there is no folder to make.
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    // Without O_TRUNC an existing database keeps its contents. The mode given here counts only
    // when the file is created.
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open " + path.string());
    }
    ::close(file);
    // An existing file kept its old mode through the open above, so it is narrowed here, before
    // SQLite opens it.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The text is that of the connection's latest error, so call this before anything else uses the
// connection.
[[noreturn]] void fail(sqlite3* database) {
    throw std::runtime_error(std::string("the database failed: ") + sqlite3_errmsg(database));
}

} // namespace

/// One SQL statement with its parameters. It holds the storage's lock while it lives.
class Storage::Statement {
public:
    // Parameters fill the places from 1 in the order given, as the fold over the comma runs left
    // to right. If a check throws, the members already built finalize the statement and release
    // the lock.
    template <class... Parameters>
    Statement(Storage& storage, const char* sql, const Parameters&... parameters)
        : lock(storage.mutex), database(storage.database.get()), statement(nullptr, sqlite3_finalize) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        statement.reset(prepared);
        [[maybe_unused]] int place = 0;
        (check(bind(++place, parameters)), ...);
    }

    /// Runs up to the next row, and says whether there is one.
    bool step() {
        // A statement that returns no rows does its work in this one call, so broken constraints
        // also show up here.
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            fail(database);
        }
        return result == SQLITE_ROW;
    }

    // SQLite gives 0 for NULL, which nextAccountId relies on.
    int number(int column) const { return sqlite3_column_int(statement.get(), column); }
    std::string text(int column) const { return std::string(platform::asText(bytes(column))); }
    // The view points into SQLite's memory and ends with the next step or with the statement, so
    // copy what has to last. A NULL column gives an empty view.
    platform::ByteView bytes(int column) const {
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement.get(), column));
        return {data, static_cast<size_t>(sqlite3_column_bytes(statement.get(), column))};
    }

    /// The next row of a statement that selects the state.
    std::optional<Player> nextPlayer() {
        if (!step()) {
            return std::nullopt;
        }
        Player player;
        fields::read(platform::json::parse(text(0)), player);
        // An id of 0 is the default, so it means that the JSON set none.
        if (player.id == 0) {
            throw std::runtime_error("the database holds a player that cannot be read");
        }
        return player;
    }
    std::vector<Player> allPlayers() {
        std::vector<Player> players;
        while (std::optional<Player> player = nextPlayer()) {
            players.push_back(std::move(*player));
        }
        return players;
    }

private:
    int bind(int place, std::int64_t value) { return sqlite3_bind_int64(statement.get(), place, value); }
    // SQLITE_TRANSIENT makes SQLite copy the value, so the argument need not outlive the
    // constructor.
    int bind(int place, const std::string& value) {
        return sqlite3_bind_text64(statement.get(), place, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    // Empty bytes may come with a null pointer, which SQLite stores as NULL. The last_answer
    // column allows that, and loadSession reads it back as empty.
    int bind(int place, const platform::Bytes& value) {
        return sqlite3_bind_blob64(statement.get(), place, value.data(), value.size(), SQLITE_TRANSIENT);
    }
    void check(int result) const {
        if (result != SQLITE_OK) {
            fail(database);
        }
    }

    // Declared first, so it is taken before the statement is prepared and released after it is
    // finalized.
    std::lock_guard<std::recursive_mutex> lock;
    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

// IMMEDIATE claims the right to write at once, so waiting for another connection happens here and
// not at the first save. The mutex lets the same thread in again, but SQLite refuses a BEGIN
// inside a transaction, so these cannot be nested.
Storage::Transaction::Transaction(Storage& owner) : storage(owner), lock(owner.mutex) {
    storage.execute("BEGIN IMMEDIATE");
}

Storage::Transaction::~Transaction() {
    if (!committed) {
        // This fails only when an error has rolled the transaction back already.
        sqlite3_exec(storage.database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

// When COMMIT throws, the flag stays false and the destructor rolls back. The lock is held until
// the object ends, but a save made after this call stands on its own.
void Storage::Transaction::commit() {
    storage.execute("COMMIT");
    committed = true;
}

Storage::Storage(const std::filesystem::path& path) : database(nullptr, sqlite3_close) {
    const bool onDisk = path != IN_MEMORY;
    if (onDisk) {
        makeOwnersFile(path);
    }
    sqlite3* opened = nullptr;
    // An absolute path cannot be mistaken for one of SQLite's "file:" addresses.
    const int result = sqlite3_open((onDisk ? std::filesystem::absolute(path) : path).c_str(), &opened);
    // SQLite can hand out a connection even when opening fails. Owning it before the check gets it
    // closed, and keeps it alive while fail reads its message.
    database.reset(opened);
    if (result != SQLITE_OK) {
        fail(opened);
    }
    // Set before the schema runs, since that may already meet another connection's lock.
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    execute(SCHEMA);
}

std::optional<Player> Storage::load(const std::string& guid) {
    return Statement(*this, "SELECT state FROM player WHERE guid = ?", guid).nextPlayer();
}

std::optional<Player> Storage::load(int id) {
    return Statement(*this, "SELECT state FROM player WHERE id = ?", id).nextPlayer();
}

// NULLIF stores the empty guid of a computer player as NULL, which UNIQUE allows many times.
// Values go by position, in the order of the table's columns. A player without a trip gets stage
// 0. To load, change and save without losing another thread's save, wrap all of it in one
// Transaction.
void Storage::save(const Player& player) {
    Statement(*this, "REPLACE INTO player VALUES (?, NULLIF(?, ''), ?, ?, ?, ?, ?, ?)", player.id, player.guid,
              player.name, player.trip ? player.trip->stage : 0, player.trip ? player.trip->lastSeen : 0,
              player.sawEnding, std::ssize(player.found), platform::json::write(fields::write(player)))
        .step();
}

// An empty table gives NULL, read as 0, so the answer is 101; a highest id of 150 gives 151.
// Nothing is reserved, so save the new player within the same Transaction.
int Storage::nextAccountId() {
    Statement highest(*this, "SELECT max(id) FROM player");
    highest.step();
    return std::max(FIRST_ACCOUNT_ID, highest.number(0) + 1);
}

// instr matches exact case and knows no wildcards. The term name <> ?1 is 0 for the full name, so
// searching "Mio" puts "Mio" before "Mio2" whatever their ids.
std::vector<Player> Storage::named(const std::string& part, int except, int limit) {
    return Statement(*this,
                     "SELECT state FROM player WHERE instr(name, ?1) AND id <> ?2 ORDER BY name <> ?1, id LIMIT ?3",
                     part, except, limit)
        .allPlayers();
}

std::vector<Player> Storage::onStage(int stage, int except, int limit) {
    return Statement(*this, "SELECT state FROM player WHERE stage = ? AND id <> ? ORDER BY last_seen DESC, id LIMIT ?",
                     stage, except, limit)
        .allPlayers();
}

// Sorts by the found column, the size of the player's found set at the last save.
std::vector<Player> Storage::finishers(int except, int limit) {
    return Statement(*this, "SELECT state FROM player WHERE saw_ending AND id <> ? ORDER BY found DESC, id LIMIT ?",
                     except, limit)
        .allPlayers();
}

// An account without a row gets a Session with all fields empty. The answer is copied out before
// the statement ends.
Session Storage::loadSession(int id) {
    Statement row(*this, "SELECT token, previous_token, last_call, last_answer FROM session WHERE player = ?", id);
    if (!row.step()) {
        return {};
    }
    const platform::ByteView answer = row.bytes(3);
    return {row.text(0), row.text(1), row.text(2), {answer.begin(), answer.end()}};
}

void Storage::saveSession(int id, const Session& session) {
    Statement(*this, "REPLACE INTO session VALUES (?, ?, ?, ?, ?)", id, session.token, session.previousToken,
              session.lastCall, session.lastAnswer)
        .step();
}

// Compares with the current token only; a previous one does not count.
bool Storage::isCurrentToken(const std::string& token) {
    return Statement(*this, "SELECT 1 FROM session WHERE token = ?", token).step();
}

// Takes no lock itself: a Transaction already holds it, and during construction no other thread
// has the object. sqlite3_exec runs every statement in the text, as SCHEMA needs.
void Storage::execute(const char* sql) {
    if (sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(database.get());
    }
}

} // namespace server
