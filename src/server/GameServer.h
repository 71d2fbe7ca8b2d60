#pragma once

#include "platform/amf/Packet.h"
#include "server/Master.h"
#include "server/Storage.h"

#include <functional>

namespace server {

struct Method;

/// The stand-in game server: AMF packets in, AMF packets out. Any thread may call it.
///
/// Each call is one transaction and is answered with a fresh token. The token before it serves only to answer the
/// identical call again, so a call that is repeated because its answer was lost is applied once.
class GameServer {
public:
    /// The same as the client's own default, so that the two meet without settings.
    static constexpr const char* DEFAULT_INITIAL_TOKEN = "talves";
    /// The name of the database inside a data folder.
    static constexpr const char* DATABASE_NAME = "server.sqlite";
    static constexpr size_t MAX_REQUEST_BYTES = 16384;

    struct Options {
        /// The folder of the baked resources.
        std::filesystem::path resources;
        /// The SQLite file, or `Storage::IN_MEMORY`.
        std::filesystem::path database;
        std::string initialToken = DEFAULT_INITIAL_TOKEN;
        /// Unix seconds; the system's clock when it is empty.
        std::function<Time()> clock;
        /// Decides the game's outcomes, never its guids and tokens; a random one when it is empty.
        std::optional<std::uint64_t> seed;
    };

    struct Response {
        /// The HTTP status. Only with 200 is the body an AMF packet.
        int status = 200;
        platform::Bytes body;
    };

    /// Throws when the resources cannot be read or the database cannot be used.
    explicit GameServer(Options settings);

    /// Answers the body of one request to the gateway.
    Response handle(platform::ByteView request);

    const Master& get_master() const { return master; }
    Storage& get_storage() { return storage; }
    const std::string& get_initialToken() const { return initialToken; }
    Time now() const { return clock(); }

private:
    platform::amf::Message answer(const platform::amf::Message& call);
    platform::Value perform(const Method& method, const platform::Value& arguments);

    std::string initialToken;
    std::function<Time()> clock;
    Master master;
    Storage storage;
    /// Used only inside a transaction, which is what keeps other threads away from it.
    Random random;
};

} // namespace server
