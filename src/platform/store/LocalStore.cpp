#include "platform/store/LocalStore.h"

#include "platform/amf/Amf.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/store/BackgroundWriter.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

constinit LocalStore* newestOpenStore = nullptr;

} // namespace

LocalStore::LocalStore(const std::filesystem::path& folder, std::string_view name)
    : path(folder / (std::string(name) + ".amf")) {
    if (load()) {
        writer = std::make_unique<BackgroundWriter>(path, amf::encode(data));
    }
    nextOpen = std::exchange(newestOpenStore, this);
    if (nextOpen != nullptr) {
        nextOpen->previousOpen = this;
    }
}

LocalStore::~LocalStore() {
    // A destructor that throws ends the program, with this store and every one after it unwritten.
    try {
        close();
    } catch (const std::exception& error) {
        reportUnwritten(error.what());
    } catch (...) {
        reportUnwritten("an unknown error");
    }
    (previousOpen != nullptr ? previousOpen->nextOpen : newestOpenStore) = nextOpen;
    if (nextOpen != nullptr) {
        nextOpen->previousOpen = previousOpen;
    }
}

void LocalStore::closeEvery() {
    // One store that cannot be written leaves the others to be written all the same, and the first failure is thrown
    // once they are, naming its store.
    std::exception_ptr failure;
    const LocalStore* failed = nullptr;
    for (LocalStore* store = newestOpenStore; store != nullptr; store = store->nextOpen) {
        try {
            store->close();
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
                failed = store;
            }
        }
    }
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            throw std::runtime_error(failed->path.string() + ": " + error.what());
        }
    }
}

void LocalStore::flush() {
    try {
        if (writer) {
            writer->write(amf::encode(data));
        }
    } catch (const amf::Error& error) {
        Log::error("The store " + path.string() + " cannot be written: " + std::string(error.what()));
    }
}

void LocalStore::close() {
    // What was handed over before is still being written, and must be whole before the program ends, even when this
    // last flush fails.
    std::exception_ptr failure;
    try {
        flush();
    } catch (...) {
        failure = std::current_exception();
    }
    if (writer) {
        writer->wait();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void LocalStore::reportUnwritten(std::string_view reason) const noexcept {
    try {
        Log::error("The store " + path.string() +
                   " could not be written at its close, and what changed since its last "
                   "write is lost: " +
                   std::string(reason));
    } catch (...) {
        // Not even the line could be made or logged.
        std::fputs("error: A store could not be written at its close.\n", stderr);
    }
}

bool LocalStore::load() {
    try {
        if (std::filesystem::exists(path)) {
            Value stored = amf::decode(file::read(path));
            if (!stored.isRecord()) {
                return setAside("It holds no record.");
            }
            data = std::move(stored);
        }
        return true;
    } catch (const std::runtime_error& error) {
        return setAside(error.what());
    }
}

bool LocalStore::setAside(std::string_view reason) const {
    std::error_code error;
    std::filesystem::path aside;
    int number = 0;
    do {
        aside = path.string() + ".damaged-" + std::to_string(++number);
    } while (std::filesystem::exists(aside, error));
    std::filesystem::rename(path, aside, error);

    const std::string fate = error ? "it cannot be moved, so nothing will be saved" : "it is kept as " + aside.string();
    Log::error("The store " + path.string() + " is damaged (" + std::string(reason) + "); " + fate +
               ". Starting with an empty store.");
    return !error;
}

} // namespace platform
