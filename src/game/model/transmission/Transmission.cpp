/*
 * Keeps the connection to the server and a queue of calls of which one at most is current. A call
 * enters through `call` or `callBusy`, starts at once if nothing is current, and otherwise waits
 * until `endConnection` releases the one before it. `setConnection` has to run before the first
 * call, because sending goes through `con`.
 */
#include "game/model/transmission/Transmission.h"

#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/core/Settings.h"
#include "game/model/transmission/ConnectionObject.h"
#include "game/view/ui/PageManager.h"
#include "game/view/ui/WaitWindow.h"
#include "platform/base/Text.h"
#include "platform/host/Host.h"
#include "platform/net/NetConnection.h"
#include "platform/store/LocalStore.h"

#include <cmath>

namespace game {

Transmission::Transmission() {
    const Settings& settings = GameConfig::get_settings();
    host = GameConfig::serverTestMode ? settings.developmentAddress : settings.productionAddress;
    token = settings.initialToken;
}

void Transmission::setConnection() {
    con = make<NetConnection>(Host::current().get_transport());
    // The listeners go on before `connect`, so that no report of the attempt is missed.
    con->addEventListener(NetStatusEvent::NET_STATUS, bind(this, &Transmission::netStatusHandler));
    con->addEventListener(NetStatusEvent::SECURITY_ERROR, bind(this, &Transmission::securityErrorHandler));
    // No separator is added, so the host text must end with its own slash.
    con->connect(host + "services/amfphp_index.php?time=" + text::fromNumber(std::floor(Loop::now())));
}

void Transmission::login(const Value& accountGuid, int os, OnResult onResult, OnFault onFault) {
    // Set before the call is queued, because the guid is read from the link when the call is sent.
    guid = accountGuid.isNone() ? Value(nullptr) : accountGuid;
    GameConfig::shared_obj->set("guid", guid);
    call("AMFLoginService.login", {os}, onResult, onFault);
}

void Transmission::setGuid(const Value& newGuid, const Value& newToken) {
    LocalStore& store = *GameConfig::shared_obj;
    if (!newGuid.isNone()) {
        guid = newGuid;
        store.set("guid", guid);
    }
    if (!newToken.isNone()) {
        token = newToken;
        // Must precede the next line, which overwrites the token being saved here.
        store.set("oldToken", store.get("token"));
        store.set("token", token);
        store.flush();
    }
}

void Transmission::call(std::string service, CallParameters parameters, OnResult onResult, OnFault onFault) {
    stocConnect(make<ConnectionObject>(this, std::move(service), std::move(parameters), onResult, onFault));
}

void Transmission::callBusy(std::string service, CallParameters parameters, OnResult onResult, OnFault onFault) {
    // The indicator appears on queueing, even if earlier calls still keep this one waiting.
    PageManager::waitWindow->wait(true);
    call(std::move(service), std::move(parameters), onResult, onFault);
}

void Transmission::stocConnect(const Ref<ConnectionObject>& connection) {
    connections.push_back(connection);
    startConnection();
}

void Transmission::startConnection() {
    if (nowConnection || connections.empty()) {
        return;
    }
    // Becomes current before it is sent, so calls queued from now on wait behind it.
    nowConnection = connections.front();
    connections.pop_front();
    nowConnection->start();
}

void Transmission::endConnection() {
    if (nowConnection && nowConnection->get_isHeld()) {
        // Cleared first, since `startConnection` does nothing while a call is current.
        nowConnection = nullptr;
        startConnection();
    }
}

void Transmission::retryConnection() {
    if (nowConnection) {
        // The same object is sent again, but with the guid, token and connection of this moment.
        nowConnection->start();
    }
}

void Transmission::netStatusHandler(const NetStatusEvent& report) {
    if (report.code == NetStatusEvent::CONNECT_SUCCESS) {
        // After a reconnection this repeats the call that was current when the link was lost.
        // Waiting calls stay in the queue.
        retryConnection();
    } else if (report.code == NetStatusEvent::CONNECT_CLOSED || report.code == NetStatusEvent::STREAM_NOT_FOUND ||
               report.code == NetStatusEvent::CALL_FAILED) {
        GameConfig::gameLogic->connectionError(report.code);
    }
}

void Transmission::securityErrorHandler(const NetStatusEvent& event) {
    GameConfig::gameLogic->connectionError(event.code);
}

} // namespace game
