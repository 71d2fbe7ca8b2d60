/*
 * Checks what a client sent before the game's methods work with it. The `Parameters` constructor
 * admits only plain values, and the readers check type and range at each read. A check that fails
 * throws a `Refusal` through `require`, which leaves the method at once.
 */
#include "server/Call.h"

#include "platform/base/Json.h"

#include <cmath>

namespace server {

namespace {

constexpr int FIRST_PARAMETER = 2;
constexpr int MAX_PARAMETERS = 3;

int wholeNumber(const Value& value, int least, int most) {
    const double number = value.toNumber();
    require(value.isNumber() && number >= least && number <= most && number == std::floor(number), BAD_REQUEST);
    return value.toInt();
}

} // namespace

Parameters::Parameters(const Value& arguments) {
    require(arguments.size() <= FIRST_PARAMETER + MAX_PARAMETERS, BAD_REQUEST);
    for (int place = FIRST_PARAMETER; place < arguments.size(); ++place) {
        const Value& value = arguments[place];
        require(value.isNone() || value.isBool() || value.isNumber() || value.isText(), BAD_REQUEST);
        values.push(value);
    }
}

int Parameters::number(int place, int least, int most) const {
    return wholeNumber(values[place], least, most);
}

bool Parameters::flag(int place) const {
    require(values[place].isBool(), BAD_REQUEST);
    return values[place].toBool();
}

std::string Parameters::text(int place) const {
    require(values[place].isText(), BAD_REQUEST);
    return values[place].toText();
}

std::vector<int> Parameters::ids(int place, size_t most) const {
    // Has to come before `text`, which refuses none.
    if (!isSet(place) || text(place).empty()) {
        return {};
    }
    const Value list = platform::json::parse(text(place));
    require(list.isList() && list.items().size() <= most, BAD_REQUEST);
    std::vector<int> numbers;
    for (const Value& id : list.items()) {
        numbers.push_back(wholeNumber(id, 0, INT32_MAX));
    }
    return numbers;
}

Player Call::other(int id) const {
    std::optional<Player> found = storage.load(id);
    // The caller's own id is refused because `player` is saved after the method and would
    // overwrite a second copy.
    require(found && id != player.id, "プレイヤーが見つかりません。");
    return std::move(*found);
}

Trip& Call::trip() const {
    require(player.trip.has_value(), "地球にいないとできません。");
    // Asking for the trip also marks it as seen now.
    player.trip->lastSeen = now;
    return *player.trip;
}

} // namespace server
