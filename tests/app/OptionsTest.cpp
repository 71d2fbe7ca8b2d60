/*
 * Checks how options come together from the command line and a TOML settings file, which data
 * folder they lead to, and how bad input is refused. The helpers build on one another: a temporary
 * file is written, named with --config and passed through parse, and refusalOf turns the exception
 * from that path into text that can be compared. The file exists only during the helper's call, so
 * whatever a test looks at afterwards must already be in the returned options or message.
 */
#include "app/Options.h"

#include <gmock/gmock.h>

#include <fstream>

namespace app {
namespace {

Options parse(std::vector<const char*> arguments, const game::Switches& switches = {}) {
    // The program's name goes first, as in argv, so that a test lists only what follows it.
    arguments.insert(arguments.begin(), "talvessa");
    return Options::parse(arguments, switches);
}

/// A settings file of that content, removed at the end of the test.
struct SettingsFile {
    // The path's initializer runs before this body. The stream is a temporary, closed at the end
    // of the statement, so the content is written out before a parse opens the file.
    explicit SettingsFile(const char* content) { std::ofstream(path) << content; }
    ~SettingsFile() { std::filesystem::remove(path); }
    // A copy would hold the same path, and the first of the two to be destroyed would remove the
    // file under the other.
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // The process id keeps test programs that run side by side apart. Within one process the name
    // is the same each time, so two of these must not be alive at once: the second would overwrite
    // the first one's content.
    std::string path = testing::TempDir() + "talvessa-" + std::to_string(getpid()) + ".toml";
};

/// Parses with a settings file of that content.
Options parseWithFile(const char* content, std::vector<const char*> arguments = {},
                      const game::Switches& switches = {}) {
    const SettingsFile file(content);
    // The pointer belongs to the string in `file`, which outlives the call to parse below.
    arguments.insert(arguments.end(), {"--config", file.path.c_str()});
    return parse(arguments, switches);
}

/// What the game says of a settings file of that content, with FILE for its name; empty when it is taken.
std::string refusalOf(const char* content) {
    const SettingsFile file(content);
    // Only a runtime_error counts as a refusal; an exception outside that family passes through
    // and fails the test.
    try {
        parse({"--config", file.path.c_str()});
        return "";
    } catch (const std::runtime_error& error) {
        std::string said = error.what();
        // The path differs from run to run, so its first occurrence becomes FILE and the expected
        // messages can be written out in full.
        if (const size_t name = said.find(file.path); name != std::string::npos) {
            said.replace(name, file.path.size(), "FILE");
        }
        return said;
    }
}

TEST(OptionsTest, EachServerHasADataFolderOfItsOwn) {
    const auto user = [] { return std::filesystem::path("/user"); };
    const auto folderOf = [&](std::vector<const char*> arguments) { return parse(arguments).dataFolderIn(user); };
    EXPECT_EQ(folderOf({}), "/user");
    // A slash at the end of the address makes no difference to the folder, while another path on
    // the same host does.
    EXPECT_EQ(folderOf({"--server", "http://a.example/game"}), folderOf({"--server", "http://a.example/game/"}));
    EXPECT_NE(folderOf({"--server", "http://a.example/game/"}), folderOf({"--server", "http://a.example/other/"}));
    // Dots in an address must not climb out: even after normalizing, the folder is a direct child
    // of /user/servers.
    EXPECT_EQ(folderOf({"--server", "http://../../.."}).lexically_normal().parent_path(), "/user/servers");

    // A data folder of one's own is shared out alike: the stand-in's account in it, another server's apart.
    const auto unwanted = []() -> std::filesystem::path { throw std::logic_error("the user's folder was made"); };
    // The callback throws, so these checks also fail if the user's folder is asked for although a
    // data folder was given.
    EXPECT_EQ(parse({"--data-dir", "/mine"}).dataFolderIn(unwanted), "/mine");
    EXPECT_EQ(parse({"--data-dir", "/mine", "--server", "http://a.example/"}).dataFolderIn(unwanted),
              parse({"--server", "http://a.example/"}).dataFolderIn([] { return std::filesystem::path("/mine"); }));
    EXPECT_EQ(parseWithFile("data-dir = '/mine'\nserver = 'http://a.example/'").dataFolderIn(unwanted).parent_path(),
              "/mine/servers");
}

TEST(OptionsTest, TheCommandLineWinsOverTheSettingsFile) {
    const char* content = "server = 'http://a.example/'\ndevelopment-server = 'http://dev.example/'\n"
                          "initial-token = 'abcdef'\nsite-host = 'site.example'\n";
    // Both sources give an initial token, and the command line's uvwxyz replaces the file's
    // abcdef. The site host is given by the file alone and is kept.
    const Options options = parseWithFile(content, {"--initial-token", "uvwxyz"});
    EXPECT_EQ(options.gateway, "http://a.example/");
    EXPECT_EQ(options.settings.initialToken, "uvwxyz");
    EXPECT_EQ(options.settings.siteHost, "site.example");
    // The same file yields the other address in server test mode: the gateway comes from
    // development-server instead of server.
    EXPECT_EQ(parseWithFile(content, {}, {.serverTestMode = true}).gateway, "http://dev.example/");
}

TEST(OptionsTest, AnswersHelpAndVersionAndRefusesNonsense) {
    EXPECT_THAT(parse({"--help"}).reply, testing::HasSubstr("--data-dir"));
    EXPECT_EQ(parse({"--version"}).reply, "talvessa 1.0.4\n");

    // In order: an unknown option, an option without its value, a scheme other than http or https,
    // a token in capitals, and a host with a path.
    const std::vector<const char*> bad[] = {
        {"--what"}, {"--server"}, {"--server", "file:///tmp/"}, {"--initial-token", "ABC"}, {"--site-host", "a/b"}};
    for (const auto& arguments : bad) {
        EXPECT_THROW(parse(arguments), std::runtime_error) << arguments.back();
    }
    EXPECT_EQ(parseWithFile("data-dir = \"/home/me/talvessa\"\n").dataFolder, "/home/me/talvessa");
}

TEST(OptionsTest, ABadSettingsFileIsRefusedInOneLineThatNamesTheSettingAndItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# mine\n\ndatadir = '/home/me'", "line 3 of the settings file FILE: datadir is not a setting (see --help)"},
        {"sever = 'http://a.example/'", "line 1 of the settings file FILE: sever is not a setting (see --help)"},
        {"server = 'http://a.example/'\n[section]\nserver = 'x'",
         "line 2 of the settings file FILE: section is not a setting (see --help)"},
        {"config = 'other.toml'", "line 1 of the settings file FILE: config is not a setting (see --help)"},
        {"server = 'nowhere'",
         "line 1 of the settings file FILE: server must be an http or https address without a query"},
        {"\ninitial-token = 'ABC'", "line 2 of the settings file FILE: initial-token must be six lowercase letters"},
        {"facebook-host = 'a/b'",
         "line 1 of the settings file FILE: facebook-host must be a host name, without a scheme or a path"},
    };
    for (const auto& [content, said] : cases) {
        EXPECT_EQ(refusalOf(content), said) << content;
    }
    // Not TOML. Read as lines of names and values, the quote would become part of the folder's name.
    const std::pair<const char*, const char*> notToml[] = {
        {"\ndata-dir = \"/home/me/talvessa\n",
         "line 2 of the settings file FILE: data-dir: Error while parsing string"},
        {"[talvessa]\n  data-dir=/home/me\n", "line 2 of the settings file FILE: data-dir: Error while parsing value"},
        {"play on the stand-in\n", "line 1 of the settings file FILE: Error while parsing key-value pair"},
        {"a b = 'c'\n", "line 1 of the settings file FILE: Error while parsing key-value pair"},
    };
    for (const auto& [content, said] : notToml) {
        // Only the start is compared, since the parser's own explanation goes on after it. The
        // setting's name is part of the message when the fault lies in a value, but not when the
        // line has no readable key.
        EXPECT_THAT(refusalOf(content), testing::StartsWith(said)) << content;
    }
    // A last line without a line break is accepted, even when it is a comment.
    EXPECT_EQ(refusalOf("data-dir = '/home/me'\n# the end"), "");
}

TEST(OptionsTest, EverySettingOfTheFileWantsText) {
    const char* const settings[] = {"server",    "development-server", "data-dir",     "initial-token",
                                    "site-host", "twitter-host",       "facebook-host"};
    const std::pair<const char*, const char*> values[] = {
        {"5", "a number"},    {"0.5", "a number"},      {"true", "true or false"},
        {"['/a']", "a list"}, {"{ a = 1 }", "a table"}, {"1979-05-27", "a date or a time"},
    };
    for (const char* setting : settings) {
        for (const auto& [value, kind] : values) {
            const std::string content = "# mine\n" + std::string(setting) + " = " + value + "\n";
            EXPECT_EQ(refusalOf(content.c_str()), "line 2 of the settings file FILE: " + std::string(setting) +
                                                      " must be text in quotes, not " + kind);
        }
        const std::string table = "\n\n[" + std::string(setting) + "]\n";
        EXPECT_EQ(refusalOf(table.c_str()),
                  "line 3 of the settings file FILE: " + std::string(setting) + " must be text in quotes, not a table");
    }
}

TEST(OptionsTest, ASettingsFileThatCannotBeReadIsSaidToBeSo) {
    EXPECT_THAT(
        [] {
            // A file named with --config has to exist; a missing one is an error, not a reason to
            // go on with defaults.
            parse({"--config", "/no/such/file.toml"});
        },
        testing::ThrowsMessage<std::runtime_error>("the settings file /no/such/file.toml: it cannot be read"));
    const std::string folder = testing::TempDir();
    EXPECT_THAT(
        [&] {
            // The folder does exist, so it gets a reason other than that of a missing file.
            parse({"--config", folder.c_str()});
        },
        testing::ThrowsMessage<std::runtime_error>("the settings file " + folder + ": it is a folder"));
}

} // namespace
} // namespace app
