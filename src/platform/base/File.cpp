#include "platform/base/File.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform::file {

namespace {

class Descriptor {
public:
    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) {
            ::close(number);
        }
    }

    const int number;
};

[[noreturn]] void fail(const char* action, const std::filesystem::path& path, int error = errno) {
    throw std::system_error(error, std::generic_category(), std::string("Cannot ") + action + " " + path.string());
}

bool writeAll(int descriptor, ByteView content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written >= 0) {
            content = content.subspan(written);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

} // namespace

Bytes read(const std::filesystem::path& path) {
    const Descriptor source(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (source.number < 0 || ::fstat(source.number, &status) != 0) {
        fail("read", path);
    }
    // One byte to spare shows the end without growing the buffer.
    Bytes content(status.st_size + 1);
    size_t filled = 0;
    while (const ssize_t got = ::read(source.number, content.data() + filled, content.size() - filled)) {
        if (got > 0) {
            filled += got;
        } else if (errno != EINTR) {
            fail("read", path);
        }
        if (filled == content.size()) {
            content.resize(2 * filled);
        }
    }
    content.resize(filled);
    return content;
}

std::string readText(const std::filesystem::path& path) {
    return std::string(asText(read(path)));
}

void writeAtomically(const std::filesystem::path& path, ByteView content, Readers readers) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    std::string temporary = path.string() + ".XXXXXX";
    const Descriptor target(::mkostemp(temporary.data(), O_CLOEXEC));
    if (target.number < 0) {
        fail("write", path);
    }
    if (::fchmod(target.number, readers == Readers::OwnerOnly ? 0600 : 0644) != 0 ||
        !writeAll(target.number, content) || ::fsync(target.number) != 0 ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("write", path, error);
    }
    // Makes the new name last too. Not every file system can, and the content is safe either way.
    const Descriptor listing(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ::fsync(listing.number);
}

} // namespace platform::file
