#include "app/Options.h"

#include <gmock/gmock.h>

#include <fstream>

namespace app {
namespace {

Options parse(std::vector<const char*> arguments, const game::Switches& switches = {}) {
    arguments.insert(arguments.begin(), "talvessa");
    return Options::parse(arguments, switches);
}

/// Parses with a settings file of that content.
Options parseWithFile(const char* content, std::vector<const char*> arguments = {},
                      const game::Switches& switches = {}) {
    struct File {
        std::string path = testing::TempDir() + "talvessa-" + std::to_string(getpid()) + ".toml";
        ~File() { std::filesystem::remove(path); }
    } file;
    std::ofstream(file.path) << content;
    arguments.insert(arguments.end(), {"--config", file.path.c_str()});
    return parse(arguments, switches);
}

TEST(OptionsTest, EachServerHasADataFolderOfItsOwn) {
    const auto folderOf = [](const char* address) { return parse({"--server", address}).dataFolderIn("/user"); };
    EXPECT_EQ(parse({}).dataFolderIn("/user"), "/user");
    EXPECT_EQ(folderOf("http://a.example/game"), folderOf("http://a.example/game/"));
    EXPECT_NE(folderOf("http://a.example/game/"), folderOf("http://a.example/other/"));
    EXPECT_EQ(folderOf("http://../../..").lexically_normal().parent_path(), "/user/servers");
}

TEST(OptionsTest, TheCommandLineWinsOverTheSettingsFile) {
    const char* content = "server = 'http://a.example/'\ndevelopment-server = 'http://dev.example/'\n"
                          "initial-token = 'abcdef'\nsite-host = 'site.example'\n";
    const Options options = parseWithFile(content, {"--initial-token", "uvwxyz"});
    EXPECT_EQ(options.gateway, "http://a.example/");
    EXPECT_EQ(options.settings.initialToken, "uvwxyz");
    EXPECT_EQ(options.settings.siteHost, "site.example");
    EXPECT_EQ(parseWithFile(content, {}, {.serverTestMode = true}).gateway, "http://dev.example/");
}

TEST(OptionsTest, AnswersHelpAndVersionAndRefusesNonsense) {
    EXPECT_THAT(parse({"--help"}).reply, testing::HasSubstr("--data-dir"));
    EXPECT_EQ(parse({"--version"}).reply, "talvessa 1.0.4\n");

    const std::vector<const char*> bad[] = {{"--what"},
                                            {"--server"},
                                            {"--server", "file:///tmp/"},
                                            {"--initial-token", "ABC"},
                                            {"--site-host", "a/b"},
                                            {"--config", "/no/such/file.toml"}};
    for (const auto& arguments : bad) {
        EXPECT_THROW(parse(arguments), std::runtime_error) << arguments.back();
    }
    EXPECT_THROW(parseWithFile("sever = 'http://a.example/'"), std::runtime_error);
    EXPECT_THROW(parseWithFile("server = 'nowhere'"), std::runtime_error);
    // Not TOML: the quote would otherwise become part of the folder's name.
    EXPECT_THROW(parseWithFile("data-dir = \"/home/me/talvessa\n"), std::runtime_error);
    EXPECT_EQ(parseWithFile("data-dir = \"/home/me/talvessa\"\n").dataFolder, "/home/me/talvessa");
}

} // namespace
} // namespace app
