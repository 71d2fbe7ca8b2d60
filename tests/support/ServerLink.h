#pragma once

#include "platform/base/Value.h"
#include "platform/net/Transport.h"

#include <deque>
#include <functional>
#include <optional>

namespace server {
class GameServer;
}

namespace support {

/// Carries the game's real AMF bytes to the stand-in server and back, on virtual time. It notes every call, and can be
/// told to meddle with the next one of a name.
///
/// Calls go by short names: "Home.getMasterDB" is "AMFHomeService.getMasterDB". Where one is asked for, the method
/// alone will do, and the empty name means any call.
class ServerLink final : public platform::Transport {
public:
    using Value = platform::Value;

    struct Call {
        std::string name;
        Value guid;
        Value token;
        /// The list of what follows the guid and the token.
        Value parameters;
        /// What the game was, or will be, given; absent for a failure.
        Value answer;
        std::string url;
    };

    static constexpr double LATENCY_MS = 30;

    explicit ServerLink(server::GameServer& target) : server(target) {}

    /// Every call sent so far, retries included, the oldest first.
    const std::vector<Call>& calls() const { return sent; }
    std::vector<std::string> callNames() const;
    int count(std::string_view name) const;
    /// Throws when there has been none.
    const Call& last(std::string_view name = {}) const;
    void forgetCalls() { sent.clear(); }

    // The server handles these calls, and something happens to the answer.

    void delayNext(std::string_view name, double milliseconds);
    /// How late every answer arrives that is not meddled with otherwise.
    void setLatency(double milliseconds) { latency = milliseconds; }
    /// Keeps the answer back until `release`.
    void holdNext(std::string_view name);
    void release();
    /// The answer never arrives, and the call times out.
    void loseNext(std::string_view name);
    void editNext(std::string_view name, std::function<void(Value& answer)> edit);

    // These calls never reach the server.

    void replaceNext(std::string_view name, Value answer);
    /// Answers with `result` false and that message.
    void refuseNext(std::string_view name, std::string_view error = "だめです。");
    void failNext(std::string_view name,
                  platform::HttpResponse::Outcome outcome = platform::HttpResponse::Outcome::Failed, int status = 0);

    void post(platform::HttpRequest request, const OnDone& onDone) override;
    /// Forgets the answers that are held back, since the game has quit.
    void hangUp() { held.clear(); }
    /// Drops whatever meddling no call has taken yet.
    void forgetMeddlings() { meddlings.clear(); }

private:
    struct Meddling {
        std::string name;
        bool reachesServer = true;
        std::function<void(Value&)> edit;
        std::optional<platform::HttpResponse> failure;
        double delay = LATENCY_MS;
        bool hold = false;
    };

    Meddling takeMeddling(const std::string& callName);

    server::GameServer& server;
    std::vector<Call> sent;
    std::deque<Meddling> meddlings;
    std::vector<platform::Callback<>> held;
    double latency = LATENCY_MS;
};

} // namespace support
