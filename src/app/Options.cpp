#include "app/Options.h"

#include "game/core/GameConfig.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <toml++/toml.h>

namespace app {

namespace {

constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view HOST_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-:[]";

bool consistsOf(std::string_view value, std::string_view characters) {
    return !value.empty() && value.find_first_not_of(characters) == std::string_view::npos;
}

/// Empty unless the address is an http or https one.
std::string hostOf(const std::string& address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        return {};
    }
    const size_t start = address.find("//") + 2;
    return address.substr(start, address.find('/', start) - start);
}

// These give their complaint, or nothing for a good value.

std::string checkAddress(const std::string& value) {
    const bool good = consistsOf(hostOf(value), HOST_CHARACTERS) && value.find_first_of("?# ") == std::string::npos;
    return good ? "" : "must be an http or https address without a query";
}

std::string checkHost(const std::string& value) {
    return consistsOf(value, HOST_CHARACTERS) ? "" : "must be a host name, without a scheme or a path";
}

std::string checkToken(const std::string& value) {
    return value.size() == 6 && consistsOf(value, LETTERS) ? "" : "must be six lowercase letters";
}

/// The options' reader takes any line of the form name = value, so that a slip such as an unclosed quote would end up
/// in the value, a folder named after it among them. Read as TOML first, such a file stops the game at its line.
void checkSettingsFile(const std::string& path) {
    try {
        static_cast<void>(toml::parse_file(path));
    } catch (const toml::parse_error& error) {
        throw std::runtime_error("the settings file is not understood: line " +
                                 std::to_string(error.source().begin.line) + ": " + std::string(error.description()));
    }
}

/// FNV-1a: unlike `std::hash` it gives the same number in every build.
std::uint64_t fingerprint(std::string_view value) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : value) {
        hash = (hash ^ byte) * 0x100000001B3;
    }
    return hash;
}

/// Declares every option of the command line and the settings file, writing into the options and the server of a
/// development build.
CLI::Option* declareOptions(CLI::App& line, Options& options, std::string& developmentServer) {
    game::Settings& settings = options.settings;
    line.set_version_flag("--version", "talvessa " + std::string(game::GameConfig::VER));
    CLI::Option* settingsFile =
        line.set_config("--config", "", "Read these options from a TOML file, named without their dashes in front");
    settingsFile->type_name("FILE");
    line.allow_config_extras(CLI::config_extras_mode::error);
    line.add_option("--server", options.gateway, "Play against this gateway in place of the built-in server")
        ->type_name("BASE_ADDRESS")
        ->check(checkAddress);
    line.add_option("--development-server", developmentServer, "The gateway of a build in the server test mode")
        ->type_name("BASE_ADDRESS")
        ->check(checkAddress);
    line.add_option("--data-dir", options.dataFolder, "Keep the account and the settings in this folder")
        ->type_name("FOLDER");
    line.add_option("--initial-token", settings.initialToken, "The token that the login is sent with")
        ->type_name("TOKEN")
        ->check(checkToken);
    const auto addHost = [&](const char* name, std::string& host, const char* description) {
        line.add_option(name, host, description)->type_name("HOST")->check(checkHost)->capture_default_str();
    };
    addHost("--site-host", settings.siteHost, "Where the terms, the help and the game's own page are");
    addHost("--twitter-host", settings.twitterHost, "Where a level-up is tweeted");
    addHost("--facebook-host", settings.facebookHost, "Where a level-up is shared");
    return settingsFile;
}

} // namespace

Options Options::parse(std::span<const char* const> arguments, const game::Switches& switches) {
    Options options;
    options.settings.switches = switches;
    std::string developmentServer;

    CLI::App line("Talvessa: explore the Earth, craft, and bring the stars back to your planet.", "talvessa");
    CLI::Option* settingsFile = declareOptions(line, options, developmentServer);

    try {
        line.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        options.reply = line.help();
    } catch (const CLI::CallForVersion& version) {
        options.reply = std::string(version.what()) + "\n";
    } catch (const CLI::ConfigError& error) {
        throw std::runtime_error("the settings file is not understood: " + std::string(error.what()));
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    if (settingsFile->count() > 0) {
        checkSettingsFile(settingsFile->as<std::string>());
    }

    if (switches.serverTestMode && !developmentServer.empty()) {
        options.gateway = developmentServer;
    }
    if (!options.gateway.empty() && !options.gateway.ends_with('/')) {
        options.gateway += '/';
    }
    return options;
}

std::filesystem::path Options::dataFolderIn(const std::filesystem::path& userFolder) const {
    if (gateway.empty()) {
        return userFolder;
    }
    std::string name = hostOf(gateway).substr(0, 64);
    std::ranges::replace(name, ':', '_');
    return userFolder / "servers" / (name + "-" + std::to_string(fingerprint(gateway)));
}

} // namespace app
