#pragma once

#include "game/core/Settings.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>

namespace app {

/// What the command line and the settings file say.
struct Options {
    /// Throws, with one line for the player, for a bad option or settings file.
    static Options parse(std::span<const char* const> arguments, const game::Switches& switches);

    /// Where this run keeps its data: in the folder that --data-dir names, or else in the user's own folder for the
    /// game, which `userFolder` gives only when it is wanted. The stand-in server's account is kept in that folder
    /// itself, and each other server gets a folder of its own in it, so that an account is only ever shown to the
    /// server that made it.
    std::filesystem::path dataFolderIn(const std::function<std::filesystem::path()>& userFolder) const;

    /// The answer to --help or --version: to be printed in place of playing.
    std::string reply;
    /// The base address of the gateway to play against, ending in a slash; empty for the stand-in server.
    std::string gateway;
    /// Empty unless it was given.
    std::filesystem::path dataFolder;
    /// All but the two addresses, which are only known once the stand-in server listens.
    game::Settings settings;
};

} // namespace app
