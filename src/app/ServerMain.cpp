#include "server/GameServer.h"
#include "server/HttpServer.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    server::GameServer::Options options;
    std::string host = server::HttpServer::LOOPBACK;
    int port = 0;
    std::string dataFolder;

    CLI::App command("The stand-in game server of Talvessa.", "talvessa-server");
    command.add_option("--port", port, "The port to listen on; 0 takes a free one")
        ->type_name("PORT")
        ->check(CLI::Range(0, 65535).description(""));
    command.add_option("--host", host, "The address to listen on")->type_name("HOST")->capture_default_str();
    command.add_option("--data-dir", dataFolder, "Keep the database in this folder")->type_name("FOLDER")->required();
    command.add_option("--initial-token", options.initialToken, "The token that a client logs in with")
        ->type_name("TOKEN");
    try {
        command.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << command.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "talvessa-server: " << error.what() << " (see --help)\n";
        return 1;
    }

    // Blocked before any thread starts, so that they arrive nowhere but in the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so the servers' threads leave both signals pending for
    // sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        options.resources = std::filesystem::canonical("/proc/self/exe").parent_path() / "../share/talvessa";
        options.database = std::filesystem::path(dataFolder) / server::GameServer::DATABASE_NAME;
        server::GameServer game(options);
        const server::HttpServer http(game, host, port);
        // The flush matters: a parent reading a pipe learns the address, with the port taken for
        // 0, before the wait begins.
        std::cout << http.get_baseAddress() << std::endl;
        int received = 0;
        // Holds both servers alive; leaving the block then destroys the HTTP server before the
        // game it refers to.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "talvessa-server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
