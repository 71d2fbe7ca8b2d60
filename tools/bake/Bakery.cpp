/*
 * Gives the bake steps their common ground: keys that digest inputs, a cache of results filed by
 * key, and an output folder. A step builds a Key from its code and sources, hands it to cached
 * with the work to do on a miss, and passes the bytes to write, which notes the path. When all
 * steps are done, removeStale deletes what was not noted.
 */
#include "bake/Bakery.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

namespace {

/// Several bakes may share one cache, so a file appears whole or not at all.
void replaceFile(const Path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // The temporary file lies beside its target, since a rename replaces a file in one step only
    // within one file system. The random ending keeps two bakes off the same temporary file.
    const Path temporary = path.string() + "." + std::to_string(std::random_device()());
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so that the check below also sees a failure there.
    stream.close();
    if (!stream) {
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(temporary, path);
}

// The set sorts the paths, so a key does not depend on the order in which the file system lists
// them.
std::set<Path> filesBelow(const Path& folder) {
    std::set<Path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.insert(entry.path());
        }
    }
    return files;
}

} // namespace

ContentError::ContentError(const Path& file, std::string_view entry, std::string_view reason)
    : std::runtime_error(file.string() + ": " + std::string(entry) + ": " + std::string(reason)) {}

Key& Key::add(std::string_view bytes) {
    digest = (digest ^ std::hash<std::string_view>()(bytes)) * 0x100000001b3;
    digest ^= digest >> 29;
    return *this;
}

Key& Key::add(double number) {
    return add(std::to_string(number));
}

Key& Key::add(const Key& other) {
    return add(other.text());
}

Key& Key::addFiles(const Path& path) {
    if (!fs::is_directory(path)) {
        return add(readFile(path));
    }
    for (const Path& file : filesBelow(path)) {
        // The relative path goes in as well, so renaming a file changes the key, but moving the
        // whole folder does not.
        add(file.lexically_relative(path).string()).add(readFile(file));
    }
    return *this;
}

std::string Key::text() const {
    return (std::ostringstream() << std::hex << digest).str();
}

Bakery::Bakery(Path projectFolder, Path outputFolder, Path cacheFolder)
    : project(std::move(projectFolder)), output(std::move(outputFolder)), cache(std::move(cacheFolder)) {
    fs::create_directories(output);
}

Key Bakery::codeKey(const Path& folder) const {
    const Path code = project / "tools/bake";
    return Key().addFiles(code / folder).addFiles(code / "Bitmap.cpp");
}

// If `make` throws, nothing is stored, and the next bake tries again.
std::string Bakery::cached(const Key& key, const std::function<std::string()>& make) const {
    const Path path = cache / key.text();
    if (fs::exists(path)) {
        return readFile(path);
    }
    std::string bytes = make();
    replaceFile(path, bytes);
    return bytes;
}

void Bakery::write(const Path& name, std::string_view bytes) {
    const Path path = output / name;
    if (!fs::exists(path) || readFile(path) != bytes) {
        replaceFile(path, bytes);
    }
    // A path is noted even when its file was left alone, or removeStale would delete it.
    const std::scoped_lock lock(mutex);
    written.insert(path);
}

std::string Bakery::baked(const Path& name) const {
    return readFile(output / name);
}

void Bakery::removeStale() const {
    for (const Path& file : filesBelow(output)) {
        if (!written.contains(file)) {
            fs::remove(file);
        }
    }
}

std::string readFile(const Path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::string bytes(fs::file_size(path), '\0');
    stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        // The shared counter hands each index to exactly one worker, and a slow item holds up only
        // its own worker.
        for (size_t index = next++; index < count; index = next++) {
            work(index);
        }
    };
    std::vector<std::future<void>> workers(std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    // Without the async policy the library may put the work off until get(), which would run it in
    // turn.
    std::ranges::generate(workers, [&] { return std::async(std::launch::async, takeTurns); });
    for (auto& worker : workers) {
        // When this throws, the destructors of the remaining futures still wait for their threads,
        // so `next` and `work` outlive their use.
        worker.get();
    }
}

} // namespace bake
