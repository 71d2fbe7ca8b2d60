/*
 * Carries one queued call through sending, answer and release. `start` sends the arguments, and
 * the answer first renews the link's guid and token, then goes to the caller's callback, whose
 * return value decides whether the queue moves on.
 */
#include "game/model/transmission/ConnectionObject.h"

#include "game/core/GameConfig.h"
#include "game/core/GameLogic.h"
#include "game/model/transmission/Transmission.h"
#include "platform/net/NetConnection.h"

namespace game {

ConnectionObject::ConnectionObject(Transmission* transmission, std::string callName, CallParameters callParameters,
                                   const ResultCallback& onResult, const FaultCallback& onFault)
    : link(transmission), service(std::move(callName)), parameters(std::move(callParameters)), resultCallBack(onResult),
      faultCallBack(onFault), caller(onResult.get_owner()) {
    // The link holds its calls, so they must not hold it.
    if (caller.get() == transmission) {
        caller = nullptr;
    }
}

// Serves both the first sending and a retry. Clearing the flag keeps `endConnection` from dropping
// the call while it awaits its answer.
void ConnectionObject::start() {
    isHeld = false;
    link->con->call(
        service, arguments(),
        {bind(this, &ConnectionObject::localResultCallBack), bind(this, &ConnectionObject::localFaultCallBack)});
}

// With p1 = 7, p2 empty and p3 = 3 the list is guid, token, 7, null, 3. With p1 alone it is guid,
// token, 7.
Value ConnectionObject::arguments() const {
    Value::Items slots = {parameters.p1, parameters.p2, parameters.p3};
    while (!parameters.allSlots && !slots.empty() && slots.back().isNone()) {
        slots.pop_back();
    }
    slots.insert(slots.begin(), {link->guid, link->token});
    return Value::listOf(slots, [](const Value& slot) { return slot.isNone() ? Value(nullptr) : slot; });
}

void ConnectionObject::localResultCallBack(const Value& body) {
    const ServiceResult answer(body);
    link->setGuid(answer["guid"], answer["token"]);

    const Value& maintenance = answer["maintenance"];
    if (!answer.succeeded() && maintenance["isMaintenance"].toInt() == 1) {
        GameConfig::gameLogic->maintenance(maintenance["text"].toText(), maintenance["endDate"].toNumber());
        // Leaves `isHeld` false, so `endConnection` cannot release the call and the queue stands
        // still during maintenance.
        return;
    }
    // A call that nobody listens to has nobody who could release it later.
    const bool movesOn = !resultCallBack || resultCallBack(answer);
    // Set only after the callback, so an `endConnection` from inside it has no effect, but before
    // the release below, which checks it.
    isHeld = true;
    if (movesOn) {
        link->endConnection();
    }
}

// The call stays the current one, so `retryConnection` can send it again.
void ConnectionObject::localFaultCallBack(const Value& fault) {
    GameConfig::gameLogic->transmissionError(fault);
}

} // namespace game
