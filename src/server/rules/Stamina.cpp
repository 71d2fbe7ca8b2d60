#include "server/rules/Stamina.h"

#include "server/Call.h"
#include "server/rules/Story.h"

#include <algorithm>

namespace server::stamina {

namespace {

/// How much earlier than the server the client may count a point, with the rounding on both sides.
constexpr int CLIENT_LEAD_SECONDS = 3;

} // namespace

void regain(const Master& master, Player& player, Time now) {
    if (player.staminaSince > now + CLIENT_LEAD_SECONDS) {
        // The clock has been set back.
        player.staminaSince = now;
    }
    const Time points = std::max<Time>(0, now - player.staminaSince) / SECONDS_PER_POINT;
    player.staminaSince += points * SECONDS_PER_POINT;
    player.stamina = static_cast<int>(std::min<Time>(master.rules.maxStamina, player.stamina + points));
}

void spend(const Master& master, Player& player, int points, Time now) {
    if (story::isOnFirstTrip(player)) {
        // The script has no way out of the stamina dialog, and a restart repeats its walks.
        player.stamina = std::max(player.stamina - points, master.rules.maxStamina / 2);
        return;
    }
    if (player.stamina < points) {
        regain(master, player, now + CLIENT_LEAD_SECONDS);
    }
    require(player.stamina >= points, "ゲンキが足りません。");
    player.stamina -= points;
}

int secondsToNextPoint(const Player& player, Time now) {
    // The header takes a whole minute as the moment to add a point.
    return static_cast<int>(std::clamp<Time>(player.staminaSince + SECONDS_PER_POINT - now, 1, SECONDS_PER_POINT - 1));
}

} // namespace server::stamina
