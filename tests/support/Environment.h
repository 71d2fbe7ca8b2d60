#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

namespace support {

/// One variable of the environment, set or taken out for as long as this lives, then put back as it was, so that the
/// tests after it in the same program find what they started with.
class EnvironmentVariable {
public:
    /// Keeps the variable as it is until `set` or `remove` changes it.
    explicit EnvironmentVariable(std::string name) : name(std::move(name)) {
        if (const char* value = std::getenv(this->name.c_str()); value != nullptr) {
            before = value;
        }
    }
    /// Sets the variable to `value`, or takes it out for `std::nullopt`.
    EnvironmentVariable(std::string name, const std::optional<std::string>& value)
        : EnvironmentVariable(std::move(name)) {
        value ? set(*value) : remove();
    }
    ~EnvironmentVariable() { before ? set(*before) : remove(); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

    void set(const std::string& value) const {
        setenv(name.c_str(), value.c_str(), 1);
        readAgain();
    }
    void remove() const {
        unsetenv(name.c_str());
        readAgain();
    }

private:
    /// The C library reads the time zone only when asked to.
    void readAgain() const {
        if (name == "TZ") {
            tzset();
        }
    }

    std::string name;
    std::optional<std::string> before;
};

} // namespace support
