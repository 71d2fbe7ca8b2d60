#pragma once

#include "game/Prelude.h"
#include "platform/base/Value.h"

namespace game {

/// The server's answer to a call: the fields that all answers share, and the call's own by name.
class ServiceResult : public Value {
public:
    explicit ServiceResult(Value answer) : Value(std::move(answer)) {}

    bool succeeded() const { return (*this)["result"].toBool(); }
    /// The server's message for the player when it has refused.
    std::string get_error() const { return (*this)["error"].toText(); }
};

/// Returns true to let the queue of calls move on. False holds it until an alert's OK, or for good.
using ResultCallback = Callback<bool(const ServiceResult&)>;
/// Kept with a call but never called: the queue offers the player a retry for every fault.
using FaultCallback = Callback<void(const Value&)>;

} // namespace game
