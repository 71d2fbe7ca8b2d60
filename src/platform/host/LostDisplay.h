#pragma once

namespace platform {

/// The window system's connection can break under a running program: a remote desktop drops, the user logs out. Its
/// library then ends the program from inside whatever call noticed, with `exit`. While watched, that end first writes
/// every open store and says in one line why the program ends.
class LostDisplay {
public:
    /// Applies to the whole process; watching again does nothing more.
    static void watch();
};

} // namespace platform
