#include "server/rules/Story.h"
#include "server/services/Services.h"

namespace server {

namespace {

/// The gateway has found or made the account by now.
Value login(Call& call) {
    constexpr int HIGHEST_CLIENT_TYPE = 2;
    call.parameters.number(0, 0, HIGHEST_CLIENT_TYPE);
    call.player.loginTime = call.now;
    call.player.clockAnchor = 0;
    story::resume(call.master, call.player);
    return {};
}

constexpr Method METHODS[] = {
    {LOGIN, login},
};

} // namespace

std::span<const Method> loginService() {
    return METHODS;
}

} // namespace server
