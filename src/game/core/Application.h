#pragma once

namespace game {

struct Settings;

/// One run of the game on the current host, which must outlive it. Making it fills the registries and runs the entry;
/// destroying it empties them, so that another run can follow in the same process.
class Application {
public:
    explicit Application(const Settings& settings);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    static void fillRegistries(const Settings& settings);
    static void emptyRegistries();
};

} // namespace game
