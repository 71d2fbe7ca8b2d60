/*
 * Answers the game's requests from a GameServer in the same process and delivers the answers later
 * through Loop. The methods ending in Next only queue a meddling, so they must come before the
 * request they are meant for. For each request, post logs the call in `sent`, takes at most one
 * meddling and applies it. Held answers wait in `held` until release.
 */
#include "support/ServerLink.h"

#include "platform/amf/Packet.h"
#include "platform/base/Loop.h"
#include "platform/base/Text.h"
#include "server/GameServer.h"

#include <algorithm>

namespace support {

using namespace platform;

namespace {

// The added dot keeps "End" from matching "Stage.moveEnd", while "moveEnd" does match.
bool answersTo(const std::string& callName, std::string_view name) {
    return name.empty() || callName == name || callName.ends_with("." + std::string(name));
}

ServerLink::Call describe(const amf::Message& message, const std::string& url) {
    const Value::Items& arguments = message.body.items();
    const std::string name = text::replaceAll(text::replaceAll(message.target, "AMF", ""), "Service.", ".");
    return {name, arguments.at(0), arguments.at(1), Value::listOf(std::span(arguments).subspan(2)), {}, url};
}

} // namespace

std::vector<std::string> ServerLink::callNames() const {
    std::vector<std::string> names;
    for (const Call& call : sent) {
        names.push_back(call.name);
    }
    return names;
}

int ServerLink::count(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(sent, [&](const Call& call) { return answersTo(call.name, name); }));
}

// The reference points into `sent`, so the next post or forgetCalls may invalidate it.
const ServerLink::Call& ServerLink::last(std::string_view name) const {
    const auto found =
        std::find_if(sent.rbegin(), sent.rend(), [&](const Call& call) { return answersTo(call.name, name); });
    if (found == sent.rend()) {
        throw std::runtime_error("No call " + std::string(name) + " among: " + text::join(callNames(), ", "));
    }
    return *found;
}

void ServerLink::delayNext(std::string_view name, double milliseconds) {
    meddlings.push_back({.name = std::string(name), .delay = milliseconds});
}

void ServerLink::holdNext(std::string_view name) {
    meddlings.push_back({.name = std::string(name), .hold = true});
}

// Swaps the list out first, so each answer is posted once and a second release finds none.
void ServerLink::release() {
    for (const auto& deliver : std::exchange(held, {})) {
        Loop::post(deliver);
    }
}

void ServerLink::loseNext(std::string_view name) {
    meddlings.push_back({.name = std::string(name), .failure = HttpResponse{HttpResponse::Outcome::TimedOut, 0}});
}

void ServerLink::editNext(std::string_view name, std::function<void(Value&)> edit) {
    meddlings.push_back({.name = std::string(name), .edit = std::move(edit)});
}

void ServerLink::replaceNext(std::string_view name, Value answer) {
    meddlings.push_back({std::string(name), false, [answer](Value& given) { given = answer; }});
}

void ServerLink::refuseNext(std::string_view name, std::string_view error) {
    replaceNext(
        name,
        Value::record({{"result", false}, {"error", error}, {"maintenance", Value::record({{"isMaintenance", 0}})}}));
}

// The server's state stays as it was, so a retry is the first attempt it sees; after loseNext it
// would be the second.
void ServerLink::failNext(std::string_view name, HttpResponse::Outcome outcome, int status) {
    meddlings.push_back({.name = std::string(name), .reachesServer = false, .failure = HttpResponse{outcome, status}});
}

// The oldest matching entry wins and is used up. After delayNext("moveEnd", 500) and holdNext(""),
// a call of Stage.moveStart takes the hold, and Stage.moveEnd still gets its delay. The set
// latency goes to calls without a meddling; the others keep LATENCY_MS unless delayNext gave them
// their own.
ServerLink::Meddling ServerLink::takeMeddling(const std::string& callName) {
    const auto found =
        std::ranges::find_if(meddlings, [&](const Meddling& next) { return answersTo(callName, next.name); });
    if (found == meddlings.end()) {
        Meddling none;
        none.delay = latency;
        return none;
    }
    Meddling taken = std::move(*found);
    meddlings.erase(found);
    return taken;
}

void ServerLink::post(HttpRequest request, const OnDone& onDone) {
    const amf::Message message = amf::Packet::decode(request.body).messages.at(0);
    // This reference is used until the edited answer is encoded, so an edit must not send a call
    // or clear the log.
    Call& call = sent.emplace_back(describe(message, request.url));
    const Meddling meddling = takeMeddling(call.name);

    HttpResponse response;
    if (meddling.reachesServer) {
        auto handled = server.handle(request.body);
        response.status = handled.status;
        response.body = std::move(handled.body);
    }
    if (meddling.failure) {
        response = *meddling.failure;
    } else if (!response.body.empty() && response.status == 200) {
        call.answer = amf::Packet::decode(response.body).messages.at(0).body;
    }
    if (meddling.edit) {
        meddling.edit(call.answer);
        // Encodes the answer anew, so the game receives the same edited value that the log holds.
        response.body = amf::Packet{.messages = {amf::Message::resultOf(message, call.answer)}}.encode();
    }

    // Captures by copy, since delivery may come after this method has returned.
    const Callback<> deliver = unowned([onDone, response] { onDone(response); });
    if (meddling.hold) {
        held.push_back(deliver);
    } else {
        Loop::post(deliver, meddling.delay);
    }
}

} // namespace support
