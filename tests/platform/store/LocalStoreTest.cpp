/*
 * Checks that a local store brings its values back from disk, and what it does with damaged files,
 * failed writes and stores that end while still holding changes. The tests change a store, let it
 * write by flushing, closing or being collected, and then open a second store of the same name,
 * which shows what really reached the file. Problems are read from the captured log. Dropping the
 * last reference is not enough to end a store: the object goes when the collector runs, so the
 * tests call it where that moment matters.
 */
#include "platform/store/LocalStore.h"
#include "platform/Fixtures.h"
#include "platform/base/File.h"
#include "platform/base/Json.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class Store : public OnLoop {
protected:
    // Ends the stores that a test has dropped while the scratch folder is still there, since
    // members are destroyed only after this body has run.
    ~Store() override { Object::collect(); }
    Ref<LocalStore> open(std::string_view name = "data") const { return make<LocalStore>(folder, name); }

    // Must stay above the folder, whose path is built from it; members are initialised in the
    // order of their declaration.
    ScratchFolder scratch;
    fs::path folder = scratch.path / "user";
};

TEST_F(Store, ValuesSurviveARestartWithTheirKinds) {
    const Value values = json::parse(R"({"none": null, "empty": "", "zero": 0, "no": false, "time": 1.7e12,
                                         "rows": [{"name": "あ", "money": 300000000}]})");
    {
        // Neither flushed nor closed by hand: the values have to be written when the store itself
        // is collected below.
        const auto store = open();
        for (const auto& [key, value] : values.members()) {
            store->set(key, value);
        }
        store->edit("map").set(11901, false).set(0, true);
    }
    Object::collect();

    const auto store = open();
    for (const auto& [key, value] : values.members()) {
        EXPECT_EQ(store->get(key), value);
    }
    EXPECT_EQ(store->get("map")[11901], false);
    EXPECT_EQ(store->get("map")[0], true);
    EXPECT_TRUE(store->get("never").isAbsent());
    // A store of another name shares nothing with this one.
    EXPECT_TRUE(open("other")->get("zero").isAbsent());
    EXPECT_EQ(fs::status(store->get_path()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // One file in the folder: no temporary file is left behind, and reading from the other store
    // has not created one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(Store, TheLastOfManyFlushesReachesTheDiskAndNoReaderSeesHalfOfOne) {
    const auto store = open();
    for (int level = 0; level <= 100; ++level) {
        store->set("level", level);
        store->flush();
    }
    // Set without a flush, so readers must go on seeing 100, the value of the last flush.
    store->set("level", "not flushed");
    // Each try opens a new store and so reads the file while writes may be under way. A
    // half-written file would be logged as damaged, which is why the log has to be empty
    // afterwards.
    EXPECT_TRUE(runUntil([&] { return open()->get("level") == 100; }));
    EXPECT_THAT(log.entries, ElementsAre());
}

TEST_F(Store, EveryDamagedFileIsKeptAside) {
    const fs::path path = open()->get_path();
    const std::string_view damages[] = {"", "\x0a\x0b\x01\x09guid\x06", "\x04\x01"};
    for (const std::string_view damaged : damages) {
        // Replaces the good file that the round before has written, so each round starts from a
        // damaged one.
        file::writeAtomically(path, asBytes(damaged));
        const auto store = open();
        EXPECT_TRUE(store->get("guid").isAbsent());
        store->set("guid", "new");
        store->close();
        EXPECT_EQ(open()->get("guid"), "new");
    }
    for (size_t i = 0; i < std::size(damages); ++i) {
        // The copies are numbered from 1 in the order of the damages, and a later one does not
        // overwrite an earlier one: the third is .damaged-3.
        EXPECT_EQ(file::readText(path.string() + ".damaged-" + std::to_string(i + 1)), damages[i]);
        EXPECT_THAT(log.entries.at(i), HasSubstr("is damaged"));
    }
}

TEST_F(Store, AFailedWriteIsLoggedAndTriedAgain) {
    const auto store = open();
    // A plain file now has the name of the store's folder, so no file can be written inside it.
    file::writeAtomically(folder, asBytes("a file where the folder should be"));
    store->set("guid", "kept");
    store->close();
    EXPECT_EQ(log.entries.size(), 1U);

    fs::remove(folder);
    // The second close writes what the first could not, so a failed write must leave the change
    // marked as unsaved.
    store->close();
    EXPECT_EQ(open()->get("guid"), "kept");
}

TEST_F(Store, AStoreThatFailsAtItsCloseSaysSoAndLetsTheProgramGoOn) {
    auto broken = open("broken");
    broken->set("level", 1);
    broken->close();
    // AMF cannot carry this list, and the codec's error goes to a log that throws in turn, as anything other than the
    // codec might at the close.
    broken->set("list", Value::list().set("", 1));
    // Throws on the first entry and records those after it. The codec's error is thus lost in the
    // throw, and the store's own message about the failed close is the one recorded.
    Log::set_sink([this, thrown = false](Log::Level, std::string_view entry) mutable {
        if (!std::exchange(thrown, true)) {
            throw std::runtime_error("The log is full.");
        }
        log.entries.emplace_back(entry);
    });
    // Copied now, because the store is gone by the time the message is compared.
    const std::string path = broken->get_path();
    broken = nullptr;
    Object::collect();
    EXPECT_THAT(log.entries, ElementsAre("The store " + path +
                                         " could not be written at its close, and what changed since its last write is "
                                         "lost: The log is full."));
    // The failed close has left the file of the last good write as it was.
    EXPECT_EQ(open("broken")->get("level"), 1);
}

TEST_F(Store, ClosingEveryStoreWritesThoseThatAreStillOpen) {
    const auto first = open("first");
    // Opened between the other two and collected before closeEvery, so that one store leaves from
    // the middle of those that are open.
    auto gone = open("gone");
    const auto last = open("last");
    gone->set("level", 1);
    gone = nullptr;
    Object::collect();
    first->set("level", 2);
    last->set("level", 3);
    LocalStore::closeEvery();
    // The first and last stores are still held here, so the new ones opened beside them show what
    // closeEvery has put on disk.
    EXPECT_EQ(open("gone")->get("level"), 1);
    EXPECT_EQ(open("first")->get("level"), 2);
    EXPECT_EQ(open("last")->get("level"), 3);
}

} // namespace
} // namespace platform
