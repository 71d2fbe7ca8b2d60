#pragma once

#include <filesystem>

namespace app {

/// The folder of the resources that were installed with this program. Throws when they are not there.
std::filesystem::path findResources();

} // namespace app
