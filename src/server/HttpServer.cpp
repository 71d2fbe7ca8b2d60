/*
 * Offers the game server over HTTP at a single POST route. The constructor binds the port, starts
 * a thread that accepts connections and returns once that thread is ready or has given up; the
 * destructor ends it. Requests run on a small pool of workers, which read the body up to a limit
 * and hand it to `GameServer::handle`.
 */
#include "server/HttpServer.h"

#include "platform/base/Log.h"
#include "server/GameServer.h"

#include <future>
#include <httplib.h>

namespace server {

namespace {

// Used both in the route's regular expression and as plain text in the base address, so it must
// not contain characters that are special in expressions.
constexpr const char* BASE_PATH = "/ORVEL/apphome/htdocs/";
/// A regular expression, as the library takes its routes.
constexpr const char* GATEWAY_SCRIPT = R"(services/amfphp_index\.php)";
constexpr size_t WORKERS = 4;

void serveGateway(GameServer& game, httplib::Response& response, const httplib::ContentReader& readBody) {
    // The library's own limit does not cover chunked or compressed bodies.
    std::string body;
    const bool whole = readBody([&](const char* data, size_t size) {
        body.append(data, size);
        // Returning false ends the reading. The data is appended before the test, so a size above
        // the limit later shows why it stopped.
        return body.size() <= GameServer::MAX_REQUEST_BYTES;
    });
    if (!whole) {
        // The library may have set 413 itself; any other broken read counts as a bad request.
        response.status = body.size() > GameServer::MAX_REQUEST_BYTES || response.status == 413 ? 413 : 400;
        return;
    }
    const GameServer::Response answer = game.handle(platform::asBytes(body));
    response.status = answer.status;
    if (answer.status == 200) {
        response.set_content(std::string(platform::asText(answer.body)),
                             std::string(platform::amf::Packet::CONTENT_TYPE));
    }
}

} // namespace

HttpServer::HttpServer(GameServer& game, std::string listenHost, int listenPort)
    : host(std::move(listenHost)), port(listenPort), http(std::make_unique<httplib::Server>()) {
    // The library takes a raw pointer and deletes the pool itself.
    http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(WORKERS).release(); };
    // By default the library shares a port with whoever has it already.
    http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        // Lets a restarted server bind while old connections on the port are still in TIME_WAIT.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // A connection that is kept open would hold up the stop for seconds.
    http->set_keep_alive_max_count(1);
    http->set_tcp_nodelay(true);
    http->set_payload_max_length(GameServer::MAX_REQUEST_BYTES);
    http->Post(
        std::string(BASE_PATH) + GATEWAY_SCRIPT,
        [&game](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& readBody) {
            if (request.is_multipart_form_data()) {
                response.status = 415;
            } else {
                serveGateway(game, response, readBody);
            }
        });

    if (listenPort == 0) {
        // Port 0 lets the system choose, and `port` then holds its choice. Failures of either way
        // to bind end in the check below, before any thread exists.
        port = http->bind_to_any_port(host);
    } else if (!http->bind_to_port(host, listenPort)) {
        port = -1;
    }
    if (port <= 0) {
        throw std::runtime_error("cannot listen on " + host + " port " + std::to_string(listenPort) +
                                 ": the port is busy or not allowed, or the address is not this machine's");
    }

    std::packaged_task<void()> listen([this] {
        if (!http->listen_after_bind()) {
            platform::Log::error("The server can accept no more connections.");
        }
    });
    // Shows when the thread has ended. Without it, the wait below would never finish if listening
    // failed at once.
    const std::future<void> ended = listen.get_future();
    listener = std::thread(std::move(listen));
    // A stop that came before the library's loop has begun would be lost.
    while (!http->is_running() && ended.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
}

HttpServer::~HttpServer() {
    // Has to come first, as the thread returns only after the stop.
    http->stop();
    listener.join();
}

std::string HttpServer::get_baseAddress() const {
    // A colon occurs only in IPv6 hosts, which need brackets to set their colons apart from the
    // one before the port.
    const bool isIpv6 = host.find(':') != std::string::npos;
    return "http://" + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + BASE_PATH;
}

} // namespace server
