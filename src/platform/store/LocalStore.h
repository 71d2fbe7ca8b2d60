#pragma once

#include "platform/base/Object.h"
#include "platform/base/Value.h"

#include <filesystem>
#include <memory>

namespace platform {

class BackgroundWriter;

/// Values by key that survive a restart, in one file that only its owner can read.
///
///     store->set("se", 50);
///     store->edit("symbolMap").set(11901, false);  // makes the map when it is absent
///     store->get("symbolMap").has(11901);
///
/// Neither a damaged file nor a failed write stops the game. A file that cannot be read is set aside and the store
/// starts empty; that, a value that the file cannot hold and a write that goes wrong are said in the log. Only what
/// else a flush may throw, such as running out of memory, reaches its caller, and the destructor logs it.
class LocalStore final : public Object {
public:
    /// Opens the store of that name in `folder`, which is made at the first write.
    LocalStore(const std::filesystem::path& folder, std::string_view name);
    ~LocalStore() override;

    /// Absent for a key that was never written.
    Value get(std::string_view key) const { return data[key]; }
    void set(std::string_view key, Value value) { data.set(key, std::move(value)); }
    void remove(std::string_view key) { data.remove(key); }
    /// The value itself, to be changed in place. The reference holds until another key is added.
    Value& edit(std::string_view key) { return data.edit(key); }

    /// Starts writing the whole store and returns at once.
    void flush();
    /// Writes what is pending and waits for it, as the destructor does. The store stays usable. What the last flush
    /// throws is thrown once everything handed over before is written; the destructor logs it instead.
    void close();
    /// Closes every store that is open, for an end of the program that destroys nothing, such as a lost display.
    /// The first failure to close one is thrown once the others are closed.
    static void closeEvery();

    const std::filesystem::path& get_path() const { return path; }

private:
    /// False when a damaged file is still in the way.
    bool load();
    bool setAside(std::string_view reason) const;
    void reportUnwritten(std::string_view reason) const noexcept;

    std::filesystem::path path;
    Value data = Value::record();
    std::unique_ptr<BackgroundWriter> writer;
    /// The open stores are linked through themselves, newest first.
    LocalStore* nextOpen = nullptr;
    LocalStore* previousOpen = nullptr;
};

} // namespace platform
