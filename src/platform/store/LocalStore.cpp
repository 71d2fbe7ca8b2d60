#include "platform/store/LocalStore.h"

#include "platform/amf/Amf.h"
#include "platform/base/File.h"
#include "platform/base/Log.h"
#include "platform/store/BackgroundWriter.h"

#include <exception>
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
    close();
    (previousOpen != nullptr ? previousOpen->nextOpen : newestOpenStore) = nextOpen;
    if (nextOpen != nullptr) {
        nextOpen->previousOpen = previousOpen;
    }
}

void LocalStore::closeEvery() {
    // One store that cannot be written leaves the others to be written all the same, and the first failure is thrown
    // once they are.
    std::exception_ptr failure;
    for (LocalStore* store = newestOpenStore; store != nullptr; store = store->nextOpen) {
        try {
            store->close();
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
            // What it handed over before is still being written, and must be whole before the program ends.
            if (store->writer) {
                store->writer->wait();
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void LocalStore::flush() {
    try {
        if (writer) {
            writer->write(amf::encode(data));
        }
    } catch (const amf::Error& error) {
        Log::error("The store cannot be written: " + std::string(error.what()));
    }
}

void LocalStore::close() {
    flush();
    if (writer) {
        writer->wait();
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
