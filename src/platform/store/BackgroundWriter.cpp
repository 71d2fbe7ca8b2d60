/*
 * Passes contents to the writing thread through a single slot guarded by the mutex, where a newer
 * content replaces one not yet taken. After construction only that thread touches `onDisk`, which
 * therefore needs no lock.
 */
#include "platform/store/BackgroundWriter.h"

#include "platform/base/File.h"
#include "platform/base/Log.h"

#include <utility>

namespace platform {

BackgroundWriter::BackgroundWriter(std::filesystem::path target, Bytes presentContent)
    : path(std::move(target)), onDisk(std::move(presentContent)),
      thread([this](const std::stop_token& stop) { run(stop); }) {}

void BackgroundWriter::write(Bytes content) {
    const std::scoped_lock lock(mutex);
    waiting = std::move(content);
    changed.notify_all();
}

void BackgroundWriter::wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !writing; });
}

void BackgroundWriter::run(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    // A stop request still lets a waiting content through, and ends the loop once the slot is
    // empty.
    while (changed.wait(lock, stop, [this] { return waiting.has_value(); })) {
        Bytes content = *std::exchange(waiting, std::nullopt);
        // The slot is already empty while the file is written unlocked; without this flag `wait`
        // would return too early.
        writing = true;
        lock.unlock();
        save(std::move(content));
        lock.lock();
        writing = false;
        changed.notify_all();
    }
}

void BackgroundWriter::save(Bytes content) {
    if (content == onDisk) {
        return;
    }
    try {
        file::writeAtomically(path, content, file::Readers::OwnerOnly);
        onDisk = std::move(content);
    } catch (const std::system_error& error) {
        Log::error(error.what());
    }
}

} // namespace platform
