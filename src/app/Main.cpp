#include "app/Options.h"
#include "app/Resources.h"
#include "game/core/Application.h"
#include "platform/host/RasteriserThreads.h"
#include "platform/host/WindowHost.h"
#include "server/GameServer.h"
#include "server/HttpServer.h"

#include <iostream>

namespace {

constexpr game::Switches SWITCHES = {
    .debugMode = TALVESSA_DEBUG_MODE,
    .showDebugWindow = TALVESSA_SHOW_DEBUG_WINDOW,
    .showStats = TALVESSA_SHOW_STATS,
    .moveTestMode = TALVESSA_MOVE_TEST_MODE,
    .viewTestMode = TALVESSA_VIEW_TEST_MODE,
    .serverTestMode = TALVESSA_SERVER_TEST_MODE,
};

void play(app::Options options) {
    platform::HostSetup setup{app::findResources(),
                              options.dataFolderIn([] { return platform::WindowHost::userDataFolder("talvessa"); })};
    std::filesystem::create_directories(setup.dataFolder);

    // The stand-in is reached as any other server is: over HTTP, here on a free port of the loopback address.
    std::optional<server::GameServer> standIn;
    // Declared after the game server it serves, so it is destroyed first.
    std::optional<server::HttpServer> gateway;
    if (options.gateway.empty()) {
        standIn.emplace(server::GameServer::Options{
            setup.resourceFolder, setup.dataFolder / server::GameServer::DATABASE_NAME, options.settings.initialToken});
        options.gateway = gateway.emplace(*standIn).get_baseAddress();
    }
    options.settings.productionAddress = options.settings.developmentAddress = options.gateway;

    platform::WindowHost host(setup, "Talvessa", "native/AppIcon128.png");
    const game::Application application(options.settings);
    host.run();
}

} // namespace

int main(int argc, char** argv) {
    // Before anything starts a thread, which the environment's change would race with.
    platform::RasteriserThreads::choose();
    try {
        const auto options = app::Options::parse({argv, static_cast<size_t>(argc)}, SWITCHES);
        if (options.reply.empty()) {
            play(options);
        }
        // Empty after a game, so this prints only the answer to --help or --version.
        std::cout << options.reply;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "talvessa: " << error.what() << '\n';
        return 1;
    }
}
