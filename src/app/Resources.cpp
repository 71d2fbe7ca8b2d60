/*
 * Finds the installed resources relative to the executable and refuses a missing or empty part.
 */
#include "app/Resources.h"

#include <stdexcept>

namespace app {

std::filesystem::path findResources() {
    // For example, /opt/game/bin/talvessa gives /opt/game/share/talvessa, whatever the working
    // directory is.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/talvessa";
    for (const char* part : {"atlas", "native", "animation", "sound", "map", "master"}) {
        if (!std::filesystem::is_directory(folder / part) || std::filesystem::is_empty(folder / part)) {
            throw std::runtime_error("the game's resources are missing from " + (folder / part).string());
        }
    }
    return folder;
}

} // namespace app
