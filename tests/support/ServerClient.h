#pragma once

#include "platform/base/Value.h"
#include "server/GameServer.h"

namespace support {

/// Calls a server with real AMF bytes and no game around them, holding guid and token as the game does.
class ServerClient {
public:
    using Value = platform::Value;

    /// Without a guid, the login makes a new account.
    explicit ServerClient(server::GameServer& target, std::string accountGuid = {});

    void login();
    /// The answer, whatever its result. `name` is short: "Stage.moveEnd" sends "AMFStageService.moveEnd".
    Value tryCall(std::string_view name, const Value::Items& parameters = {});
    /// The same, but a refusal throws.
    Value call(std::string_view name, const Value::Items& parameters = {});

    /// Walks from one node of a stage to another by the shortest way.
    Value walk(int stage, int from, int to);
    Value search(int node);
    /// Plays the tutorial on, with the calls that the game makes, until that progress is the saved one.
    void playTutorial(int untilProgress);

    server::GameServer& server;
    std::string guid;
    std::string token;
};

} // namespace support
