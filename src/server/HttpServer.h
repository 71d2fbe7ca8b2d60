#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

class GameServer;

/// Serves a game server's gateway over HTTP, from its own threads, for as long as this object lives.
class HttpServer {
public:
    static constexpr const char* LOOPBACK = "127.0.0.1";

    /// Is ready for calls when it returns. Port 0 takes a free one. Throws when the port cannot be had.
    explicit HttpServer(GameServer& game, std::string listenHost = LOOPBACK, int listenPort = 0);
    /// Finishes the calls that have begun.
    ~HttpServer();

    int get_port() const { return port; }
    /// What the client takes as its server address: "http://127.0.0.1:40123/ORVEL/apphome/htdocs/".
    std::string get_baseAddress() const;

private:
    std::string host;
    int port;
    std::unique_ptr<httplib::Server> http;
    std::thread listener;
};

} // namespace server
