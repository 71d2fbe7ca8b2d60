#pragma once

#include <string>

namespace game {

/// One tab of a `TabBar`: where it stands and its label picture. The tab's face, not `width`, gives its size.
struct TabObject {
    int x = 0;
    int width = 0;
    std::string str;
};

} // namespace game
