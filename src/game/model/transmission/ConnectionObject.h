#pragma once

#include "game/model/transmission/ServiceResult.h"

namespace game {

class Transmission;

/// What follows the guid and the token in a call. The server tells parameters apart by position, so an empty slot is
/// sent as null when a later one is set, and is left out otherwise.
struct CallParameters {
    Value p1;
    Value p2;
    Value p3;
    /// Sends the empty slots at the end too.
    bool allSlots = false;
};

/// One call, from the moment it is queued until the queue moves on from it.
class ConnectionObject : public Object {
public:
    ConnectionObject(Transmission* transmission, std::string callName, CallParameters callParameters,
                     const ResultCallback& onResult, const FaultCallback& onFault);

    /// Sends the call, with the guid and the token of this moment.
    void start();
    /// The answer has come and the result callback has not let the queue go on.
    bool get_isHeld() const { return isHeld; }

private:
    Value arguments() const;
    void localResultCallBack(const Value& body);
    void localFaultCallBack(const Value& fault);

    Weak<Transmission> link;
    std::string service;
    CallParameters parameters;
    ResultCallback resultCallBack;
    FaultCallback faultCallBack;
    /// A row or a dialog may be gone by the time of the answer, yet only its callback can move the queue on.
    Ref<Object> caller;
    bool isHeld = false;
};

} // namespace game
