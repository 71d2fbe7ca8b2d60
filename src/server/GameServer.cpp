/*
 * Answers packets of game calls and keeps the players' state in the database. `handle` checks and
 * decodes the packet, `answer` turns each call's outcome into a message, and `perform` runs the
 * call in a transaction of its own, so a call that fails leaves the earlier ones of its packet in
 * force. A player's session links the calls: it holds the current token, the one before it, and
 * the last call with its answer.
 */
#include "server/GameServer.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "server/rules/Players.h"
#include "server/rules/Stamina.h"
#include "server/rules/Story.h"
#include "server/services/Services.h"

#include <chrono>
#include <sys/random.h>
#include <system_error>

namespace server {

namespace amf = platform::amf;

namespace {

constexpr size_t MAX_CALLS_PER_PACKET = 8;
constexpr const char* UNKNOWN_CALLER = "アカウントを確認できませんでした。";

Time systemTime() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

/// 128 bits from the system's generator, as hexadecimal digits.
std::string makeSecret() {
    std::array<std::uint8_t, 16> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot get random bytes");
    }
    std::string secret;
    for (const std::uint8_t byte : bytes) {
        secret += "0123456789abcdef"[byte >> 4];
        secret += "0123456789abcdef"[byte & 15];
    }
    return secret;
}

/// Takes the same time wherever the two differ. An empty secret matches nothing.
bool matches(std::string_view given, std::string_view secret) {
    // The loop reads both texts by one index, so their sizes have to agree.
    if (secret.empty() || given.size() != secret.size()) {
        return false;
    }
    int difference = 0;
    for (size_t i = 0; i < secret.size(); ++i) {
        // Equal characters give 0 and any other pair leaves a bit set, which later characters
        // cannot clear.
        difference |= given[i] ^ secret[i];
    }
    return difference == 0;
}

// A refusal is an ordinary result, not a fault. It carries no token, since the one the client
// holds stays valid.
Value refusalAnswer(const Refusal& refusal) {
    return Value::record({{"result", false},
                          {"error", refusal.what()},
                          {"maintenance", Value::record({{"isMaintenance", 0}, {"text", ""}, {"endDate", 0}})}});
}

} // namespace

GameServer::GameServer(Options settings)
    : initialToken(std::move(settings.initialToken)), clock(settings.clock ? std::move(settings.clock) : systemTime),
      master(settings.resources), storage(settings.database),
      random(settings.seed ? *settings.seed : std::random_device()()) {
    // Runs at every start, also on a database that has these players already. One transaction
    // covers them all.
    Storage::Transaction transaction(storage);
    for (const auto& [id, computer] : master.computerPlayers) {
        storage.save(players::makeComputer(master, computer));
    }
    transaction.commit();
}

GameServer::Response GameServer::handle(platform::ByteView request) {
    if (request.size() > MAX_REQUEST_BYTES) {
        return {413};
    }
    amf::Packet calls;
    try {
        calls = amf::Packet::decode(request);
    } catch (const amf::Error&) {
        return {400};
    }
    // Checked before the first call runs, so a packet with 9 calls is turned down whole.
    if (calls.messages.empty() || calls.messages.size() > MAX_CALLS_PER_PACKET) {
        return {400};
    }
    amf::Packet answers;
    for (const amf::Message& call : calls.messages) {
        answers.messages.push_back(answer(call));
    }
    return {200, answers.encode()};
}

amf::Message GameServer::answer(const amf::Message& call) {
    const Method* method = findMethod(call.target);
    if (method == nullptr) {
        return amf::Message::faultOf(call, "Server.UnknownMethod", "There is no such method.");
    }
    try {
        return amf::Message::resultOf(call, perform(*method, call.body));
    } catch (const Refusal& refusal) {
        return amf::Message::resultOf(call, refusalAnswer(refusal));
    } catch (const std::exception& error) {
        platform::Log::error(std::string(method->name) + ": " + error.what());
        return amf::Message::faultOf(call, "Server.Failed", "The server could not finish the call.");
    }
}

Value GameServer::perform(const Method& method, const Value& arguments) {
    const Value& guid = arguments[0];
    require(arguments.isList() && (guid.isText() || guid.isNone()) && arguments[1].isText(), UNKNOWN_CALLER);
    const std::string token = arguments[1].toText();
    const Parameters parameters(arguments);
    // Leaves out guid and token, so it tells only whether the same method is called with the same
    // parameters.
    const std::string signature = std::string(method.name) + platform::json::write(parameters.get_values());

    Storage::Transaction transaction(storage);
    std::optional<Player> player = guid.isText() ? storage.load(guid.toText()) : std::nullopt;
    const Session session = player ? storage.loadSession(player->id) : Session();
    const bool isLogin = method.name == LOGIN;
    // Every launch logs in with the initial token, so that one says nothing about a lost answer.
    const bool isLaunch = isLogin && matches(token, initialToken);
    // Suppose a call with token A was applied and its answer, bringing token B, got lost. The
    // client repeats it with A, which is now the previous token, and gets the stored answer with
    // B; the method does not run again.
    if (!isLaunch && matches(token, session.previousToken) && signature == session.lastCall) {
        return amf::decode(session.lastAnswer);
    }

    // Read once, so that all steps of the call agree on the time.
    const Time time = clock();
    if (isLogin) {
        // At a handover the client still holds the token of the account that it leaves.
        require(isLaunch || storage.isCurrentToken(token), UNKNOWN_CALLER);
        // Comes after the token check, so a refused login uses up no account id.
        if (guid.isNone()) {
            player = players::makeAccount(master, storage.nextAccountId(), makeSecret(), time);
        }
    }
    // A guid that is not stored ends here, as does any call but a login whose token is not the
    // current one.
    require(player && (isLogin || matches(token, session.token)), UNKNOWN_CALLER);

    Call call{master, storage, random, time, *player, parameters};
    stamina::regain(master, *player, time);
    // The method and the steps around it change the same `Player` in memory. `save` therefore
    // comes after all of them.
    Value fields = method.run(call);
    story::settle(master, *player, time);
    storage.save(*player);

    const std::string nextToken = makeSecret();
    fields.set("result", true).set("guid", player->guid).set("token", nextToken);
    // The answer is encoded with its new token, and the token just used becomes the previous one.
    // Player and session are committed together; if only the player were stored, a repeated call
    // would be applied twice.
    storage.saveSession(player->id, {nextToken, token, signature, amf::encode(fields)});
    transaction.commit();
    return fields;
}

} // namespace server
