/*
 * Talks to a GameServer directly, encoding each request to AMF bytes and decoding the bytes that
 * come back. Every request passes through tryCall, which sends the current guid and token and
 * takes over those in the answer, so calls depend on the ones before them. The helpers build on
 * call and so stop with an exception at the first refusal. The tutorial is a table of steps,
 * replayed from wherever the server says the account stands.
 */
#include "support/ServerClient.h"

#include "platform/base/Json.h"
#include "platform/base/Text.h"

#include <algorithm>

namespace support {

namespace amf = platform::amf;
using platform::Value;

ServerClient::ServerClient(server::GameServer& target, std::string accountGuid)
    : server(target), guid(std::move(accountGuid)), token(target.get_initialToken()) {}

// Goes back to the server's initial token but keeps the guid, so a second login is for the same
// account. The token for later calls comes from the answer, through tryCall.
void ServerClient::login() {
    token = server.get_initialToken();
    call("Login.login", {0});
}

Value ServerClient::tryCall(std::string_view name, const Value::Items& parameters) {
    Value arguments = Value::list({guid.empty() ? Value(nullptr) : Value(guid), token});
    for (const Value& parameter : parameters) {
        arguments.push(parameter);
    }
    amf::Packet request;
    request.messages.push_back(
        amf::Message::call("AMF" + platform::text::replaceAll(name, ".", "Service."), "/1", arguments));
    const amf::Message answer = amf::Packet::decode(server.handle(request.encode()).body).messages.at(0);
    // A refusal is still a result and passes here; a fault throws, and then guid and token stay as
    // they were.
    if (!answer.target.ends_with(amf::Message::RESULT_SUFFIX)) {
        throw std::runtime_error(std::string(name) + " ended in a fault: " + platform::json::write(answer.body));
    }
    // Done before call looks at `result`, so a refusal that carries a token renews it too.
    if (answer.body.has("token")) {
        guid = answer.body["guid"].toText();
        token = answer.body["token"].toText();
    }
    return answer.body;
}

Value ServerClient::call(std::string_view name, const Value::Items& parameters) {
    Value answer = tryCall(name, parameters);
    if (!answer["result"].toBool()) {
        throw std::runtime_error(std::string(name) + platform::json::write(Value::listOf(parameters)) +
                                 " was refused: " + answer["error"].toText());
    }
    return answer;
}

Value ServerClient::walk(int stage, int from, int to) {
    const server::StageMap& map = server.get_master().stages.at(stage).map;
    const std::vector<int> route = map.path(from, to);
    // Leaves out the node walked from and the nodes that are no stops: a route 1, 4, 7, 9 where 4
    // is none gives the stops 7, 9. The route must hold at least one node, since the copy starts
    // at its second.
    std::vector<int> stops;
    std::copy_if(route.begin() + 1, route.end(), std::back_inserter(stops), [&](int id) { return map.isStop(id); });
    call("Stage.moveStart", {platform::json::write(Value::listOf(stops)), platform::json::write(Value::listOf(route))});
    call("Stage.syncData");
    return call("Stage.moveEnd", {to});
}

Value ServerClient::search(int node) {
    call("Stage.searchStart");
    return call("Stage.searchEnd", {node});
}

// One table of short deeds, one a saved progress; its length is not one procedure's.
// NOLINTNEXTLINE(readability-function-size)
void ServerClient::playTutorial(int untilProgress) {
    const server::Master& master = server.get_master();
    const int node = master.tutorial.node;
    const auto readTopMail = [&] { call("Home.readMessage", {call("Home.openMessageBox")["mailList"][0]["id"]}); };
    const auto topQuest = [&] { return call("Quest.getEventQuest")["eventQuest"][0]; };
    const auto clearTopQuest = [&] {
        // Fetched once, so that the id and the delivery number belong to the same quest.
        const Value quest = topQuest();
        call("Quest.eventQuestClear", {quest["eventQuestId"], quest["deliveryNum"], 0});
    };
    const auto land = [&] {
        call("Home.selectStage", {1});
        call("Stage.moveEnd", {call("Stage.init")["my_node"]});
    };
    const auto gatherForTopQuest = [&] {
        const int wanted = topQuest()["deliveryItemId"].toInt();
        // Takes the first node of stage 1 that lists the item; the stage must list it somewhere.
        const auto& place = *std::ranges::find_if(
            master.stages.at(1).items, [&](const auto& entry) { return std::ranges::count(entry.second, wanted) > 0; });
        // Asks the server anew before each trip, so a quest that can already be delivered costs
        // none. Every trip starts and ends at the ship.
        while (!topQuest()["isDelivery"].toBool()) {
            land();
            walk(1, server::SHIP_NODE, place.first);
            search(place.first);
            search(place.first);
            walk(1, place.first, server::SHIP_NODE);
            call("Stage.stageReturn");
        }
    };

    // What the player does between the saving of the progress before and that of this one.
    const std::vector<std::pair<int, std::function<void()>>> script = {
        {201, {}},
        {202, readTopMail},
        {203, {}},
        {301, land},
        {302, {}},
        {303, {}},
        {304,
         [&] {
             call("Stage.getNodeDetail", {node, ""});
         }},
        {305, {}},
        {402, [&] { walk(1, server::SHIP_NODE, node), search(node); }},
        {403, {}},
        {404, {}},
        {405, {}},
        {406, {}},
        {407, {}},
        {501, {}},
        {502, [&] { walk(1, node, server::SHIP_NODE); }},
        {601, [&] { call("Stage.stageReturn"); }},
        {603, clearTopQuest},
        {604, {}},
        {701, {}},
        {702, [&] { call("Option.editPlayerName", {"テスト"}); }},
        {703, {}},
        {704, {}},
        {801, [&] { gatherForTopQuest(), clearTopQuest(); }},
        {901, readTopMail},
        {902, {}},
        {1004,
         [&] {
             call("Labo.getRoulette", {master.tutorial.recipe});
             call("Labo.useCard", {master.tutorial.recipe, master.tutorial.card});
         }},
        {1005,
         [&] {
             call("Labo.executeSynthesis", {master.tutorial.recipe, 1});
         }},
        {1101, {}},
        {1201, readTopMail},
        {1299, {}},
    };
    const int saved = call("Tutorial.nowTutorialProgress")["progress"].toInt();
    for (const auto& [progress, deed] : script) {
        // With 304 saved and 402 wanted, only the rows 305 and 402 run: the first just saves, the
        // second walks and searches before it saves.
        if (progress <= saved || progress > untilProgress) {
            continue;
        }
        // Calling an empty std::function would throw.
        if (deed) {
            deed();
        }
        // The server sets 801 by itself.
        if (progress != 801) {
            call("Tutorial.updateTutorial", {progress});
        }
    }
    // Also catches a number that is not in the table: for 1000 the rows end at 902, so this
    // throws.
    if (call("Tutorial.nowTutorialProgress")["progress"].toInt() != untilProgress) {
        throw std::runtime_error("the tutorial did not stop at progress " + std::to_string(untilProgress));
    }
}

} // namespace support
