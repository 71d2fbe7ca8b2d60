#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bake {

using Path = std::filesystem::path;

/// A fault in the content. It fails the bake with the file, the entry and the reason.
class ContentError : public std::runtime_error {
public:
    ContentError(const Path& file, std::string_view entry, std::string_view reason);
};

/// A digest of everything that a baked result depends on.
class Key {
public:
    Key& add(std::string_view bytes);
    Key& add(double number);
    Key& add(const Key& other);
    /// The contents of a file, or of all the files below a folder.
    Key& addFiles(const Path& path);
    std::string text() const;

private:
    std::uint64_t digest = 0xcbf29ce484222325;
};

/// What every kind of content is baked with: the folders, and a cache that lets unchanged work be skipped.
/// All of it may be used from several threads.
class Bakery {
public:
    Bakery(Path projectFolder, Path outputFolder, Path cacheFolder);

    /// A file or folder below content/.
    Path source(const Path& name) const { return project / "content" / name; }
    const Path& get_project() const { return project; }

    /// A key that changes with the baker's own code in tools/bake/`folder`; start every other key from it.
    Key codeKey(const Path& folder) const;

    /// The bytes that `make` gives, taken from the cache when it was asked for the same key before.
    std::string cached(const Key& key, const std::function<std::string()>& make) const;

    /// Writes a resource, unless it is already there with these bytes.
    void write(const Path& name, std::string_view bytes);
    /// A resource that an earlier step wrote.
    std::string baked(const Path& name) const;
    /// Deletes the resources of earlier bakes that this one did not write.
    void removeStale() const;

private:
    Path project;
    Path output;
    Path cache;
    std::mutex mutex;
    std::set<Path> written;
};

std::string readFile(const Path& path);

/// Calls `work` for 0 to `count` - 1 on all processors, and rethrows the first failure.
void inParallel(size_t count, const std::function<void(size_t)>& work);

} // namespace bake
