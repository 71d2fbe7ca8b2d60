#pragma once

namespace game {

/// Every type that a map file or the chip library may hold.
class ClassAliasList {
public:
    /// Calling it again changes nothing.
    static void setDataAlias();
};

} // namespace game
