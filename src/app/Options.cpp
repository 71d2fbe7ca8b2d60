#include "app/Options.h"

#include "game/core/GameConfig.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <map>
#include <toml++/toml.h>

namespace app {

namespace {

constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyz";
/// Those of a setting's name, which is a bare key of the file.
constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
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

/// FNV-1a: unlike `std::hash` it gives the same number in every build.
std::uint64_t fingerprint(std::string_view value) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : value) {
        hash = (hash ^ byte) * 0x100000001B3;
    }
    return hash;
}

using Check = std::string (*)(const std::string&);

/// An option that the settings file may set too, with the check of its value.
struct Setting {
    CLI::Option* option;
    Check check;
};

/// The settings by their names in the file, which are those of the command line without the dashes.
using Settings = std::map<std::string, Setting, std::less<>>;

/// Declares every option of the command line, writing into the options and the server of a development build, and
/// lists those that the settings file may set.
CLI::Option* declareOptions(CLI::App& line, Options& options, std::string& developmentServer, Settings& fileSettings) {
    game::Settings& settings = options.settings;
    line.set_version_flag("--version", "talvessa " + std::string(game::GameConfig::VER));
    CLI::Option* settingsFile =
        line.add_option("--config", "Read these options from a TOML file, named without their dashes in front")
            ->type_name("FILE");
    const auto add = [&](const char* name, auto& value, const char* typeName, Check check, const char* description) {
        CLI::Option* option = line.add_option(std::string("--") + name, value, description)->type_name(typeName);
        if (check != nullptr) {
            option->check(check);
        }
        fileSettings.emplace(name, Setting{option, check});
        return option;
    };
    add("server", options.gateway, "BASE_ADDRESS", checkAddress,
        "Play against this gateway in place of the built-in server");
    add("development-server", developmentServer, "BASE_ADDRESS", checkAddress,
        "The gateway of a build in the server test mode");
    add("data-dir", options.dataFolder, "FOLDER", nullptr, "Keep the account and the settings in this folder");
    add("initial-token", settings.initialToken, "TOKEN", checkToken, "The token that the login is sent with");
    add("site-host", settings.siteHost, "HOST", checkHost, "Where the terms, the help and the game's own page are")
        ->capture_default_str();
    add("twitter-host", settings.twitterHost, "HOST", checkHost, "Where a level-up is tweeted")->capture_default_str();
    add("facebook-host", settings.facebookHost, "HOST", checkHost, "Where a level-up is shared")->capture_default_str();
    return settingsFile;
}

/// What a value of the file is, said for a setting that wants text.
std::string_view kindOf(const toml::node& value) {
    switch (value.type()) {
    case toml::node_type::integer:
    case toml::node_type::floating_point:
        return "a number";
    case toml::node_type::boolean:
        return "true or false";
    case toml::node_type::array:
        return "a list";
    case toml::node_type::table:
        return "a table";
    default:
        return "a date or a time";
    }
}

/// One line for the player, naming the file and, where there is one, the line of it at fault.
std::runtime_error settingsFault(const std::string& path, toml::source_index line, std::string_view complaint) {
    const std::string where =
        line > 0 ? "line " + std::to_string(line) + " of the settings file " : "the settings file ";
    return std::runtime_error(where + path + ": " + std::string(complaint));
}

/// The name of the setting that the line of the file sets, followed by a colon, when it looks like it sets one; the
/// reader's complaint of a line that does not parse names none.
std::string settingAt(const std::string& path, toml::source_index line) {
    std::ifstream file(path);
    std::string text;
    for (toml::source_index number = 0; number < line; ++number) {
        std::getline(file, text);
    }
    const size_t equals = text.find('=');
    if (equals == std::string::npos) {
        return "";
    }
    std::string_view name(text.data(), equals);
    name.remove_prefix(std::min(name.find_first_not_of(" \t"), name.size()));
    name.remove_suffix(name.size() - (name.find_last_not_of(" \t") + 1));
    return consistsOf(name, NAME_CHARACTERS) ? std::string(name) + ": " : "";
}

/// Reads the settings file with its own format's reader, so that a slip is said at its line: a setting that does not
/// exist, a value that is not text, or text that its option would refuse. The settings that the command line left unset
/// take the file's values.
void readSettingsFile(const std::string& path, const Settings& settings) {
    if (std::error_code error; std::filesystem::is_directory(path, error)) {
        throw settingsFault(path, 0, "it is a folder");
    }
    toml::table file;
    try {
        file = toml::parse_file(path);
    } catch (const toml::parse_error& error) {
        // A fault that is at no line is one of opening or reading the file.
        const toml::source_index line = error.source().begin.line;
        if (line == 0) {
            throw settingsFault(path, 0, "it cannot be read");
        }
        throw settingsFault(path, line, settingAt(path, line) + std::string(error.description()));
    }
    for (const auto& [key, value] : file) {
        const toml::source_index line = key.source().begin.line;
        const auto setting = settings.find(key.str());
        if (setting == settings.end()) {
            throw settingsFault(path, line, std::string(key.str()) + " is not a setting (see --help)");
        }
        const toml::value<std::string>* text = value.as_string();
        if (text == nullptr) {
            throw settingsFault(path, line,
                                std::string(key.str()) + " must be text in quotes, not " + std::string(kindOf(value)));
        }
        const auto& [option, check] = setting->second;
        if (const std::string complaint = check != nullptr ? check(text->get()) : ""; !complaint.empty()) {
            throw settingsFault(path, line, std::string(key.str()) + " " + complaint);
        }
        if (option->count() == 0) {
            option->add_result(text->get());
            option->run_callback();
        }
    }
}
} // namespace

Options Options::parse(std::span<const char* const> arguments, const game::Switches& switches) {
    Options options;
    options.settings.switches = switches;
    std::string developmentServer;

    CLI::App line("Talvessa: explore the Earth, craft, and bring the stars back to your planet.", "talvessa");
    Settings fileSettings;
    CLI::Option* settingsFile = declareOptions(line, options, developmentServer, fileSettings);

    try {
        line.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        options.reply = line.help();
    } catch (const CLI::CallForVersion& version) {
        options.reply = std::string(version.what()) + "\n";
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    if (options.reply.empty() && settingsFile->count() > 0) {
        readSettingsFile(settingsFile->as<std::string>(), fileSettings);
    }

    if (switches.serverTestMode && !developmentServer.empty()) {
        options.gateway = developmentServer;
    }
    if (!options.gateway.empty() && !options.gateway.ends_with('/')) {
        options.gateway += '/';
    }
    return options;
}

std::filesystem::path Options::dataFolderIn(const std::function<std::filesystem::path()>& userFolder) const {
    std::filesystem::path folder = dataFolder.empty() ? userFolder() : dataFolder;
    if (gateway.empty()) {
        return folder;
    }
    std::string name = hostOf(gateway).substr(0, 64);
    std::ranges::replace(name, ':', '_');
    return folder / "servers" / (name + "-" + std::to_string(fingerprint(gateway)));
}

} // namespace app
